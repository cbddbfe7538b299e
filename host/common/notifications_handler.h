#pragma once
// The host's end of "vantor/notifications": app's notices shown by the desktop (a balloon on
// the tray icon on Windows), and a click on one told back to app.

#include <functional>
#include <string>

#include "runtime/messenger.h"
#include "runtime/method_channel.h"

namespace vantor {

class NotificationsHandler {
public:
    // Shows a notice, each text already cut to what the shell keeps; whether it was shown.
    using ShowFn = std::function<bool(const std::u16string& title, const std::u16string& body)>;

    NotificationsHandler(runtime::Messenger& messenger, ShowFn show);
    ~NotificationsHandler();
    NotificationsHandler(const NotificationsHandler&) = delete;
    NotificationsHandler& operator=(const NotificationsHandler&) = delete;

    // The user clicked a notice.
    void clicked();

private:
    runtime::MethodChannel channel_;
    ShowFn show_;
};

}  // namespace vantor
