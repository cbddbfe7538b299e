#pragma once
// MethodChannel: named method calls over a Messenger, encoded with StandardCodec.
// The calling side awaits invoke(); the serving side registers one handler, which may be a
// coroutine that answers later (queued work). A handler answers with the value it returns,
// with an error reply when it throws PlatformError, and with the not-implemented reply when it
// throws NotImplementedError. A channel is a light handle (messenger and name), copied freely;
// the messenger must outlive it and the handlers registered through it.

#include <functional>
#include <string>

#include "runtime/messenger.h"
#include "runtime/platform_error.h"
#include "runtime/standard_codec.h"
#include "runtime/task.h"
#include "runtime/value.h"

namespace runtime {

class MethodChannel {
public:
    using Handler = std::function<Task<Value>(MethodCall call)>;

    MethodChannel(Messenger& messenger, std::string name);

    const std::string& name() const { return name_; }
    Messenger& messenger() const { return *messenger_; }

    // Calls the method on the other side. Throws PlatformError for an error reply,
    // NotImplementedError when nobody serves the channel or the method, and PlatformError
    // with code "decode_error" when the reply cannot be decoded.
    Task<Value> invoke(std::string method, Value arguments = {}) const;

    // Serves calls from the other side; an empty handler stops serving (callers then get the
    // not-implemented reply). A message that is not a method call gets the not-implemented
    // reply; any other exception of the handler becomes an error reply with code "error".
    void setMethodCallHandler(Handler handler) const;

private:
    Messenger* messenger_;
    std::string name_;
};

namespace detail {

// Awaits the raw reply to one message. Destroying the waiting task forgets the reply.
class ReplyAwaiter {
public:
    ReplyAwaiter(Messenger& messenger, std::string channel, Bytes message);
    ReplyAwaiter(const ReplyAwaiter&) = delete;
    ReplyAwaiter& operator=(const ReplyAwaiter&) = delete;
    ~ReplyAwaiter();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting);
    Bytes await_resume();

    struct Slot;

private:
    Messenger& messenger_;
    std::string channel_;
    Bytes message_;
    std::shared_ptr<Slot> slot_;
};

}  // namespace detail

// Sends one message and awaits its raw reply (for channels that are not method channels).
detail::ReplyAwaiter sendAndAwait(Messenger& messenger, std::string channel, Bytes message);

}  // namespace runtime
