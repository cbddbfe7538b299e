#include "host/common/notifications_handler.h"

#include "contracts/notifications_contract.h"
#include "runtime/platform_error.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"

namespace vantor {

namespace notifications = contracts::notifications;

namespace {

// Cut to whole code points: a half character would show as a box.
std::u16string cut(const std::string& utf8, std::size_t units) {
    std::u16string text = runtime::utf8ToUtf16Lossy(utf8);
    if (text.size() <= units) return text;
    std::size_t end = units;
    if (end > 0 && text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF) --end;
    text.resize(end);
    return text;
}

runtime::Task<void> sendClick(runtime::MethodChannel channel) {
    try {
        co_await channel.invoke(notifications::method::clicked);
    } catch (const runtime::PlatformError&) {
    } catch (const runtime::NotImplementedError&) {
    }
}

}  // namespace

NotificationsHandler::NotificationsHandler(runtime::Messenger& messenger, ShowFn show)
    : channel_(messenger, std::string(notifications::kChannel)), show_(std::move(show)) {
    channel_.setMethodCallHandler([this](runtime::MethodCall call) -> runtime::Task<runtime::Value> {
        if (call.method != notifications::method::show)
            throw runtime::NotImplementedError(std::string(notifications::kChannel), call.method);
        const std::string title = call.arguments.stringEntry(notifications::key::title);
        const std::string body = call.arguments.stringEntry(notifications::key::body);
        co_return runtime::Value(
            show_ && show_(cut(title, notifications::kTitleUnits), cut(body, notifications::kBodyUnits)));
    });
}

NotificationsHandler::~NotificationsHandler() {
    channel_.setMethodCallHandler({});
}

void NotificationsHandler::clicked() {
    runtime::spawn(channel_.messenger().loop(), sendClick(channel_));
}

}  // namespace vantor
