#pragma once
// After each automatic typo fix: the first three fixes show the badge (the very first even with
// hints off, so that the user learns it happened), and a one-time notification introduces the
// feature and how to undo it, tried at most three times.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_loop.h"
#include "vantor/services/hud/hud.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class TypoIntro {
public:
    static constexpr std::int64_t kBadgeHints = 3;
    static constexpr std::int64_t kMaxAttempts = 3;

    TypoIntro(runtime::EventLoop& loop, AppSettings& settings, Hud& hud, AppNotifications& notifications,
              std::vector<std::string> systemLanguages);
    TypoIntro(const TypoIntro&) = delete;
    TypoIntro& operator=(const TypoIntro&) = delete;

    // `from` was corrected to `to`; both are the user's words and only reach the badge.
    void afterFix(std::u16string_view from, std::u16string_view to);

private:
    runtime::Task<void> introduce();

    runtime::EventLoop& loop_;
    AppSettings& settings_;
    Hud& hud_;
    AppNotifications& notifications_;
    std::vector<std::string> systemLanguages_;
    bool introducing_ = false;
};

}  // namespace vantor
