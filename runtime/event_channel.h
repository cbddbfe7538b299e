#pragma once
// EventChannel: a stream of events from one side (the host) to the other (the app).
//
// The app side calls listen(); the host's stream handler gets onListen with an EventSink and
// sends events through it until the app cancels (onCancel) or the host ends the stream. On the
// wire, "listen" and "cancel" are method calls on the channel; each event is a success reply
// envelope, an error event an error envelope, and the end of the stream an empty message.
//
// The messenger must outlive the channel's sinks and subscriptions. One listening per channel
// at a time: listening again replaces the previous listening on both sides (the replaced
// subscription turns inactive and never sends its cancel).

#include <functional>
#include <memory>
#include <string>

#include "runtime/messenger.h"
#include "runtime/platform_error.h"
#include "runtime/task.h"
#include "runtime/value.h"

namespace runtime {

// Where the host sends the events of one listening. After the app cancels, or after
// endOfStream, every call does nothing. Copies share the listening.
class EventSink {
public:
    void success(const Value& event) const;
    void error(const PlatformError& error) const;
    void endOfStream() const;
    bool active() const;

    struct State;
    explicit EventSink(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

struct StreamHandler {
    // Starts sending to the sink. Throwing PlatformError refuses the listening (the app gets it
    // as an error).
    std::function<void(const Value& arguments, EventSink sink)> onListen;
    std::function<void(const Value& arguments)> onCancel;
};

struct EventCallbacks {
    std::function<void(const Value& event)> onEvent;
    // An error event, a refused listening (the subscription then ends), or no stream handler on
    // the other side (code "not_implemented", the subscription ends).
    std::function<void(const PlatformError& error)> onError;
    std::function<void()> onDone;
};

// One listening on the app side. Callbacks run on the messenger's loop until the subscription
// is cancelled, ends or is destroyed (which cancels it without waiting).
class EventSubscription {
public:
    ~EventSubscription();
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    bool active() const;
    // Stops the callbacks at once and tells the other side; the task completes when the other
    // side has acknowledged (or answered that it has nothing to cancel). Cancelling an inactive
    // subscription completes at once.
    Task<void> cancel();

    struct State;
    explicit EventSubscription(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

class EventChannel {
public:
    EventChannel(Messenger& messenger, std::string name);

    const std::string& name() const { return name_; }

    // Host side: serves listen/cancel; an empty handler (no onListen) stops serving.
    void setStreamHandler(StreamHandler handler) const;

    // App side: starts a listening with these arguments.
    std::unique_ptr<EventSubscription> listen(EventCallbacks callbacks, Value arguments = {}) const;

private:
    Messenger* messenger_;
    std::string name_;
};

}  // namespace runtime
