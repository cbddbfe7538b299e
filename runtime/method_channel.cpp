/*
 * Turns method calls into messages and back. On the calling side, invoke() encodes the call,
 * suspends in a ReplyAwaiter until the reply arrives, then returns the decoded value or throws. On
 * the serving side, the registered message handler decodes a request and spawns serveCall(), which
 * awaits the user's handler and encodes its outcome as the reply. A Slot shared by the awaiter and
 * the reply callback decides whether a late reply still has a task to resume.
 */
#include "runtime/method_channel.h"

#include <utility>

#include "runtime/debug_print.h"
#include "runtime/spawn.h"

namespace runtime {

namespace detail {

// Held by both the awaiter and the reply callback, so it outlives whichever goes first; an empty
// `waiting` means there is nobody to resume.
struct ReplyAwaiter::Slot {
    std::coroutine_handle<> waiting;
    Bytes reply;
};

ReplyAwaiter::ReplyAwaiter(Messenger& messenger, std::string channel, Bytes message)
    : messenger_(messenger),
      channel_(std::move(channel)),
      message_(std::move(message)),
      slot_(std::make_shared<Slot>()) {}

ReplyAwaiter::~ReplyAwaiter() {
    // Destroying a suspended task runs this; without it a late reply would resume a freed frame.
    slot_->waiting = {};
}

void ReplyAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    slot_->waiting = awaiting;
    messenger_.send(channel_, std::move(message_), [slot = slot_](Bytes reply) {
        if (!slot->waiting) return;  // the waiting task is gone
        slot->reply = std::move(reply);
        // The handle is cleared before resuming, because the resumed task may destroy the awaiter,
        // and a repeated call must find nothing to resume.
        std::exchange(slot->waiting, {}).resume();
    });
}

Bytes ReplyAwaiter::await_resume() {
    return std::move(slot_->reply);
}

}  // namespace detail

detail::ReplyAwaiter sendAndAwait(Messenger& messenger, std::string channel, Bytes message) {
    return detail::ReplyAwaiter(messenger, std::move(channel), std::move(message));
}

MethodChannel::MethodChannel(Messenger& messenger, std::string name)
    : messenger_(&messenger), name_(std::move(name)) {}

Task<Value> MethodChannel::invoke(std::string method, Value arguments) const {
    // Copies: the channel object may be gone by the time the reply arrives.
    // No brace-initialised temporaries inside a co_await expression: GCC 12 destroys them twice.
    Messenger& messenger = *messenger_;
    std::string channel = name_;
    Bytes request = StandardCodec::encodeMethodCall(MethodCall{method, std::move(arguments)});
    detail::ReplyAwaiter awaitReply(messenger, channel, std::move(request));
    Bytes reply = co_await awaitReply;
    auto decoded = StandardCodec::decodeResponse(reply);
    if (!decoded) throw PlatformError("decode_error", "undecodable reply: " + decoded.error().reason);
    MethodResponse response = std::move(decoded).value();
    if (auto* error = std::get_if<PlatformError>(&response)) throw PlatformError(*error);
    if (std::holds_alternative<NotImplementedReply>(response)) throw NotImplementedError(channel, method);
    co_return std::get<Value>(std::move(response));
}

namespace {

Task<void> serveCall(MethodChannel::Handler handler, std::string channel, MethodCall call,
                     MessageReply reply) {
    // Copied before `call` is moved into the handler, for the log line below.
    const std::string method = call.method;
    try {
        Value result = co_await handler(std::move(call));
        reply(StandardCodec::encodeSuccess(result));
    } catch (const PlatformError& error) {
        reply(StandardCodec::encodeError(error));
    } catch (const NotImplementedError&) {
        reply(StandardCodec::encodeNotImplemented());
    } catch (const std::exception& error) {
        debugPrint("[MethodChannel] " + channel + " " + method + " failed: " + error.what());
        reply(StandardCodec::encodeError(PlatformError("error", error.what())));
    }
}

}  // namespace

void MethodChannel::setMethodCallHandler(Handler handler) const {
    if (!handler) {
        messenger_->setMessageHandler(name_, {});
        return;
    }
    Messenger& messenger = *messenger_;
    // Captures the name and the messenger, not `this`, so the channel object may go away while the
    // handler stays registered.
    messenger_->setMessageHandler(name_, [&messenger, channel = name_, handler = std::move(handler)](
                                             Bytes message, MessageReply reply) {
        auto call = StandardCodec::decodeMethodCall(message);
        if (!call) {
            debugPrint("[MethodChannel] " + channel + " undecodable call: " + call.error().reason);
            reply(StandardCodec::encodeNotImplemented());
            return;
        }
        // The call gets its own copy of the handler, which stays alive if the registration is
        // replaced while the call is suspended.
        spawn(messenger.loop(), serveCall(handler, channel, std::move(call).value(), std::move(reply)));
    });
}

}  // namespace runtime
