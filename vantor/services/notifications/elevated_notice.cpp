#include "vantor/services/notifications/elevated_notice.h"

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/l10n/app_localizations_lookup.h"

namespace vantor {

ElevatedNotice::ElevatedNotice(runtime::EventLoop& loop, AppSettings& settings,
                               AppNotifications& notifications, std::function<bool()> adminModeAvailable,
                               std::vector<std::string> systemLanguages)
    : loop_(loop),
      settings_(settings),
      notifications_(notifications),
      adminModeAvailable_(std::move(adminModeAvailable)),
      systemLanguages_(std::move(systemLanguages)) {}

ElevatedNotice::~ElevatedNotice() {
    cancel();
}

void ElevatedNotice::cancel() {
    if (timer_) loop_.cancelTimer(*timer_);
    timer_.reset();
}

void ElevatedNotice::onForeground(const ForegroundWindowInfo& info) {
    cancel();
    if (!info.elevated || settings_.elevatedNoticeShown() ||
        settings_.elevatedNoticeAttempts() >= kMaxAttempts)
        return;
    const bool codeApp =
        TypoPolicy::isCodeApp(runtime::utf16ToUtf8(info.id), runtime::utf16ToUtf8(info.className));
    timer_ = loop_.startTimer(codeApp ? kCodeAppDelayMs : kOtherAppDelayMs, [this, info] {
        timer_.reset();
        runtime::spawn(loop_, notify(info));
    });
}

std::string ElevatedNotice::body(const ForegroundWindowInfo& info) const {
    const auto texts = l10n::chosenAppLocalizations(settings_.localeCode()().value_or(""), systemLanguages_);
    const std::u16string& app = info.name.empty() ? info.id : info.name;
    std::string text = texts->elevatedNoticeBody(runtime::utf16ToUtf8(app));
    if (adminModeAvailable_ && adminModeAvailable_()) text += " " + texts->elevatedNoticeHint();
    return text;
}

runtime::Task<void> ElevatedNotice::notify(ForegroundWindowInfo info) {
    if (settings_.elevatedNoticeShown()) co_return;
    settings_.incrementElevatedNoticeAttempts();
    const std::int64_t attempt = settings_.elevatedNoticeAttempts();
    const auto texts = l10n::chosenAppLocalizations(settings_.localeCode()().value_or(""), systemLanguages_);
    const bool shown =
        co_await notifications_.show(texts->elevatedNoticeTitle(), body(info), AppNotifications::kElevated);
    runtime::debugPrint("[Elevated] notify app=" + runtime::utf16ToUtf8(info.id) + " -> " +
                        (shown ? "true" : "false") + " (attempt " + std::to_string(attempt) + ")");
    if (shown) settings_.markElevatedNoticeShown();
}

}  // namespace vantor
