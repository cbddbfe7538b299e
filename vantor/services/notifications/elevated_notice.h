#pragma once
// The one-time notice that the program cannot work in the window the user is typing in,
// because that window's program runs as administrator. It waits to see that the user stays
// there (2 s in a terminal or code editor, where typing starts at once; 20 s elsewhere), and
// is tried at most three times.

#include <functional>
#include <string>
#include <vector>

#include "runtime/event_loop.h"
#include "vantor/services/automation/automation_records.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class ElevatedNotice {
public:
    static constexpr std::int64_t kCodeAppDelayMs = 2000;
    static constexpr std::int64_t kOtherAppDelayMs = 20000;
    static constexpr std::int64_t kMaxAttempts = 3;

    // `adminModeAvailable`: whether administrator-window mode can be switched on here (the
    // notice then says where). `systemLanguages`: the system's preferred locales.
    ElevatedNotice(runtime::EventLoop& loop, AppSettings& settings, AppNotifications& notifications,
                   std::function<bool()> adminModeAvailable, std::vector<std::string> systemLanguages);
    ~ElevatedNotice();
    ElevatedNotice(const ElevatedNotice&) = delete;
    ElevatedNotice& operator=(const ElevatedNotice&) = delete;

    // Every change of the foreground window; a change cancels a notice still waiting.
    void onForeground(const ForegroundWindowInfo& info);

    // The notice's text for `info`, in the interface language.
    std::string body(const ForegroundWindowInfo& info) const;

private:
    runtime::Task<void> notify(ForegroundWindowInfo info);
    void cancel();

    runtime::EventLoop& loop_;
    AppSettings& settings_;
    AppNotifications& notifications_;
    std::function<bool()> adminModeAvailable_;
    std::vector<std::string> systemLanguages_;
    std::optional<runtime::TimerId> timer_;
};

}  // namespace vantor
