#pragma once
// Messenger: one endpoint of the link between host and app (or plug-in). It sends encoded
// messages to the handlers registered on the other endpoint under a channel name, and serves
// messages from the other side with the handlers registered here. Delivery and replies always
// go through the loops, never inside send(), so a pipe or socket transport fits behind the
// same interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_loop.h"

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

// The one answer to a message. Copies share one answer: the first call wins, later calls are
// ignored. When the last copy goes away unanswered, the sender gets an empty (not-implemented)
// reply, so that no caller waits forever on a handler that dropped it.
class MessageReply {
public:
    MessageReply() = default;
    explicit MessageReply(std::function<void(Bytes)> deliver);

    void operator()(Bytes reply) const;
    bool answered() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

using MessageHandler = std::function<void(Bytes message, MessageReply reply)>;
using ReplyHandler = std::function<void(Bytes reply)>;

class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;
    virtual ~Messenger() = default;

    // Sends to the other endpoint's handler for `channel`; `onReply` (optional) runs on this
    // endpoint's loop with the answer, which is empty when nobody handles the channel.
    virtual void send(std::string_view channel, Bytes message, ReplyHandler onReply = {}) = 0;
    // Registers the handler for messages from the other side on `channel`, replacing any
    // previous one; an empty handler removes it. Handlers run on this endpoint's loop.
    virtual void setMessageHandler(std::string_view channel, MessageHandler handler) = 0;
    // The loop on which this endpoint's handlers and reply callbacks run.
    virtual EventLoop& loop() = 0;
};

// Two endpoints in one process. Each endpoint serves on its own loop (one loop may serve both);
// a message is handed to the receiver's loop, its reply back to the sender's loop. Messages
// still under way when the link is destroyed are dropped.
class LocalMessengerLink {
public:
    explicit LocalMessengerLink(EventLoop& loop);
    LocalMessengerLink(EventLoop& hostLoop, EventLoop& appLoop);
    ~LocalMessengerLink();
    LocalMessengerLink(const LocalMessengerLink&) = delete;
    LocalMessengerLink& operator=(const LocalMessengerLink&) = delete;

    Messenger& host();
    Messenger& app();
    // Every message and reply takes this long to cross, in either direction (0: the next turn
    // of the receiver's loop). Tests use it to let keys and edits race as they do between
    // processes.
    void setLatencyMs(std::int64_t ms);

    struct Core;  // shared with the messages under way

private:
    std::shared_ptr<Core> core_;
};

}  // namespace runtime
