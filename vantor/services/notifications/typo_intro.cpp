#include "vantor/services/notifications/typo_intro.h"

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor {

TypoIntro::TypoIntro(runtime::EventLoop& loop, AppSettings& settings, Hud& hud,
                     AppNotifications& notifications, std::vector<std::string> systemLanguages)
    : loop_(loop),
      settings_(settings),
      hud_(hud),
      notifications_(notifications),
      systemLanguages_(std::move(systemLanguages)) {}

void TypoIntro::afterFix(std::u16string_view from, std::u16string_view to) {
    if (settings_.typoHintCount() < kBadgeHints) {
        const bool first = settings_.typoHintCount() == 0;
        settings_.incrementTypoHintCount();
        hud_.typoFixed(from, to, first);
    }
    // One notification at a time: fixes that come while one is on its way count no attempt.
    if (introducing_ || settings_.typoIntroShown() || settings_.typoIntroAttempts() >= kMaxAttempts) return;
    runtime::spawn(loop_, introduce());
}

runtime::Task<void> TypoIntro::introduce() {
    introducing_ = true;
    settings_.incrementTypoIntroAttempts();
    const std::int64_t attempt = settings_.typoIntroAttempts();
    const auto texts = l10n::chosenAppLocalizations(settings_.localeCode()().value_or(""), systemLanguages_);
    const std::string hotkey = HotkeyText::label(settings_.layoutSwitchHotkey()(), *texts);
    const bool shown = co_await notifications_.show(texts->typoIntroTitle(), texts->typoIntroBody(hotkey),
                                                    AppNotifications::kTypoIntro);
    runtime::debugPrint(std::string("[TypoIntro] notify -> ") + (shown ? "true" : "false") + " (attempt " +
                        std::to_string(attempt) + ")");
    if (shown) settings_.markTypoIntroShown();
    introducing_ = false;
}

}  // namespace vantor
