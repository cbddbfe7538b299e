#include "vantor/services/notifications/app_notifications.h"

#include "contracts/notifications_contract.h"
#include "runtime/debug_print.h"
#include "runtime/platform_error.h"

namespace vantor {

namespace notifications = contracts::notifications;

AppNotifications::AppNotifications(runtime::Messenger& messenger, AppSettings& settings)
    : channel_(messenger, std::string(notifications::kChannel)), settings_(settings) {
    channel_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method != notifications::method::clicked)
            throw runtime::NotImplementedError(std::string(notifications::kChannel), call.method);
        runtime::debugPrint("[Notifications] clicked");
        clicks_.set(clicks_.value() + 1);
        co_return runtime::Value();
    });
}

AppNotifications::~AppNotifications() {
    channel_.setMethodCallHandler({});
}

runtime::Task<bool> AppNotifications::show(std::string title, std::string body, std::string kind) {
    bool shown = false;
    try {
        runtime::Value::Map arguments;
        arguments.emplace(notifications::key::title, std::move(title));
        arguments.emplace(notifications::key::body, std::move(body));
        const runtime::Value answer =
            co_await channel_.invoke(notifications::method::show, runtime::Value(std::move(arguments)));
        shown = answer.asBool().value_or(false);
    } catch (const runtime::NotImplementedError&) {
    } catch (const runtime::PlatformError& error) {
        runtime::debugPrint("[Notifications] show failed: " + error.code() + " " + error.message());
    }
    runtime::debugPrint("[Notifications] show " + kind + " -> " + (shown ? "true" : "false"));
    if (shown) settings_.setLastNotificationKind(kind);
    co_return shown;
}

std::string AppNotifications::lastShownKind() const {
    return settings_.lastNotificationKind().value_or(kUpdate);
}

}  // namespace vantor
