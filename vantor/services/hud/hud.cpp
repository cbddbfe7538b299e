/*
 * Words the badge and sends it to the host over the automation channel. The public methods check
 * the hints setting where it applies, build a text from the catalogue and pass it to show, which
 * spawns send on the loop and does not wait for the host. Settings are read at each call, so a new
 * language or hotkey counts from the next badge on. The loop and the settings are held by
 * reference and must outlive the object.
 */
#include "vantor/services/hud/hud.h"

#include <exception>
#include <memory>

#include "contracts/automation_contract.h"
#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/l10n/language_choice.h"
#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor {

namespace {

namespace contract = contracts::automation;

std::string utf8(std::u16string_view text) {
    return runtime::utf16ToUtf8(text);
}

// The badge is shown while the window may be closed, so the catalogue is chosen here.
std::unique_ptr<l10n::AppLocalizations> catalogue(const AppSettings& settings,
                                                  const std::vector<std::string>& systemLanguages) {
    // The first call names the setting, the second reads its present value. With no language set
    // the code is empty and the system's languages decide.
    return l10n::chosenAppLocalizations(settings.localeCode()().value_or(""), systemLanguages);
}

}  // namespace

Hud::Hud(runtime::EventLoop& loop, runtime::Messenger& messenger, const AppSettings& settings,
         std::vector<std::string> systemLanguages)
    : loop_(loop),
      channel_(messenger, std::string(contract::kChannel)),
      settings_(settings),
      systemLanguages_(std::move(systemLanguages)) {}

void Hud::noSelection() {
    show(catalogue(settings_, systemLanguages_)->hudNoSelection());
}

void Hud::autoConverted(std::u16string_view from, std::u16string_view to, std::string_view rule) {
    // Leaves before a catalogue is built, so a badge that is switched off costs only this check.
    if (!settings_.hudEnabled()()) return;
    const auto texts = catalogue(settings_, systemLanguages_);
    const std::string hotkey = HotkeyText::label(settings_.layoutSwitchHotkey()(), *texts);
    // The rule is added after the translated sentence, so it reads the same in each language, as
    // in "  [capsLock]".
    show(texts->hudAutoConverted(utf8(from), utf8(to), hotkey) + "  [" + std::string(rule) + "]");
}

void Hud::typoFixed(std::u16string_view from, std::u16string_view to, bool always) {
    // always skips the setting but changes nothing in the text.
    if (!always && !settings_.hudEnabled()()) return;
    const auto texts = catalogue(settings_, systemLanguages_);
    const std::string hotkey = HotkeyText::label(settings_.layoutSwitchHotkey()(), *texts);
    show(texts->hudTypoFixed(utf8(from), utf8(to), hotkey) + "  [typoFixed]");
}

void Hud::wordAllowed(std::u16string_view word) {
    if (settings_.hudEnabled()()) show(catalogue(settings_, systemLanguages_)->hudWordAllowed(utf8(word)));
}

void Hud::wordForgotten(std::u16string_view word) {
    if (settings_.hudEnabled()()) show(catalogue(settings_, systemLanguages_)->hudWordForgotten(utf8(word)));
}

void Hud::wordExcluded(std::u16string_view word) {
    if (settings_.hudEnabled()()) show(catalogue(settings_, systemLanguages_)->hudWordExcluded(utf8(word)));
}

void Hud::show(std::string text) {
    // send takes the text by value, so the coroutine owns it after this call returns. It also uses
    // channel_, so the object must still be there when the task makes its call.
    runtime::spawn(loop_, send(std::move(text)));
}

runtime::Task<void> Hud::send(std::string text) {
    // Nobody awaits the spawned task, so a failed call is caught and logged here instead of
    // reaching the code that asked for the badge.
    try {
        runtime::Task<runtime::Value> pending =
            channel_.invoke(contract::method::showHud,
                            runtime::Value(runtime::Value::Map{{contract::key::text, runtime::Value(text)}}));
        co_await std::move(pending);
    } catch (const std::exception& error) {
        // The error is the host's; the text (the user's words) stays out of the journal.
        runtime::debugPrint(std::string("[Hud] show failed: ") + error.what());
    }
}

}  // namespace vantor
