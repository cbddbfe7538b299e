#pragma once
// System notifications through the host ("vantor/notifications"), and the click on the last
// one. The kind of the last notification shown is stored, so that a click (even one after a
// restart) knows what it was about.

#include <cstdint>
#include <string>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/observable.h"
#include "runtime/task.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

class AppNotifications {
public:
    static constexpr const char* kUpdate = "update";
    static constexpr const char* kElevated = "elevated";
    static constexpr const char* kTypoIntro = "typoIntro";

    AppNotifications(runtime::Messenger& messenger, AppSettings& settings);
    ~AppNotifications();
    AppNotifications(const AppNotifications&) = delete;
    AppNotifications& operator=(const AppNotifications&) = delete;

    // True when the host showed it; a host without the channel, or one that fails, gives false.
    runtime::Task<bool> show(std::string title, std::string body, std::string kind = kUpdate);
    // The kind of the last notification shown, "update" when none was.
    std::string lastShownKind() const;
    // Counts the clicks on a notification; the shell serves each change.
    runtime::Observable<std::uint64_t>& clicks() { return clicks_; }

private:
    runtime::MethodChannel channel_;
    AppSettings& settings_;
    runtime::Observable<std::uint64_t> clicks_{0};
};

}  // namespace vantor
