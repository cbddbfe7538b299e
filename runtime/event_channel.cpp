/*
 * Carries a stream of events over a messenger, with both ends in one place. The app end registers
 * a handler for the channel, then sends "listen"; the host end creates a state, hands onListen a
 * sink on it, and sends events back under the same channel name. Each end has a shared state whose
 * atomic flag decides whether anything more is sent or delivered. That flag is cleared before a
 * cancel, end or refusal is passed on, so code called from there finds the listening already over.
 */
#include "runtime/event_channel.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "runtime/debug_print.h"
#include "runtime/standard_codec.h"

namespace runtime {

// ---- host side ----

struct EventSink::State {
    Messenger* messenger;
    std::string channel;
    std::atomic<bool> active{true};  // a sink may be fed from a worker thread
};

void EventSink::success(const Value& event) const {
    if (active()) state_->messenger->send(state_->channel, StandardCodec::encodeSuccess(event));
}

void EventSink::error(const PlatformError& error) const {
    if (active()) state_->messenger->send(state_->channel, StandardCodec::encodeError(error));
}

// The exchange lets one caller through, so the closing envelope goes out once even when two
// threads end the stream together. A "cancel" that comes later finds nothing to stop, and onCancel
// is not called.
void EventSink::endOfStream() const {
    if (!state_ || !state_->active.exchange(false)) return;
    state_->messenger->send(state_->channel, StandardCodec::encodeNotImplemented());
}

bool EventSink::active() const {
    return state_ && state_->active;
}

namespace {

struct HostStream {
    StreamHandler handler;
    std::shared_ptr<EventSink::State> current;

    // Ends the current listening; true when there was one.
    bool stop(const Value& arguments) {
        if (!current || !current->active) return false;
        // Cleared before onCancel, so a sink used inside that callback sends nothing.
        current->active = false;
        current.reset();
        if (handler.onCancel) handler.onCancel(arguments);
        return true;
    }
};

}  // namespace

void EventChannel::setStreamHandler(StreamHandler handler) const {
    if (!handler.onListen) {
        messenger_->setMessageHandler(name_, {});
        return;
    }
    auto stream = std::make_shared<HostStream>();
    stream->handler = std::move(handler);
    Messenger* messenger = messenger_;
    messenger_->setMessageHandler(
        name_, [stream, messenger, channel = name_](Bytes message, MessageReply reply) {
            auto call = StandardCodec::decodeMethodCall(message);
            if (!call) {
                reply(StandardCodec::encodeNotImplemented());
                return;
            }
            const MethodCall& request = call.value();
            try {
                if (request.method == "listen") {
                    // A second listen replaces the first, as if it had been cancelled.
                    stream->stop(Value());
                    auto state = std::make_shared<EventSink::State>();
                    state->messenger = messenger;
                    state->channel = channel;
                    stream->current = state;
                    try {
                        // Events sent from inside onListen go out ahead of the success answer
                        // below.
                        stream->handler.onListen(request.arguments, EventSink(state));
                    } catch (...) {
                        // The handler may have kept a copy of the sink; clearing the flag silences
                        // it. The rethrow lets the outer catches turn the failure into the answer.
                        state->active = false;
                        stream->current.reset();
                        throw;
                    }
                    reply(StandardCodec::encodeSuccess(Value()));
                } else if (request.method == "cancel") {
                    if (!stream->stop(request.arguments)) {
                        // Caught below and sent as an error envelope. A second cancel gets this
                        // answer too, as does one that arrives after the host ended the stream.
                        throw PlatformError("error", "No active stream to cancel");
                    }
                    reply(StandardCodec::encodeSuccess(Value()));
                } else {
                    reply(StandardCodec::encodeNotImplemented());
                }
            } catch (const PlatformError& error) {
                reply(StandardCodec::encodeError(error));
            } catch (const std::exception& error) {
                // A PlatformError goes out as it is; other exceptions are logged and get the code
                // "error".
                debugPrint("[EventChannel] " + channel + " " + request.method + " failed: " + error.what());
                reply(StandardCodec::encodeError(PlatformError("error", error.what())));
            }
        });
}

// ---- app side ----

struct EventSubscription::State {
    Messenger* messenger;
    std::string channel;
    EventCallbacks callbacks;
    std::atomic<bool> active{true};

    // Ends the subscription without telling the other side (refused, ended, or replaced).
    void end() { active = false; }
};

namespace {

// The current listening of each channel of each messenger. A new listening replaces the old
// one on the other side, so the old one is over here too: its late cancel (say, from its
// destructor) must not reach the other side and cancel its successor.
class CurrentListenings {
public:
    void replace(const Messenger* messenger, const std::string& channel,
                 const std::shared_ptr<EventSubscription::State>& next);

private:
    std::mutex mutex_;
    // Weak, so that an entry does not keep a dropped subscription alive.
    std::map<std::pair<const Messenger*, std::string>, std::weak_ptr<EventSubscription::State>> current_;
};

CurrentListenings& currentListenings() {
    static CurrentListenings listenings;
    return listenings;
}

// Joins the answer to "cancel" with the coroutine waiting for it, whichever comes first: an early
// answer sets `done` and the await does not suspend; otherwise the await stores its handle and the
// answer resumes it.
struct CancelWait {
    bool done = false;
    std::coroutine_handle<> waiting;
};

// Constructed with parentheses: GCC 12 destroys a brace-initialised aggregate awaiter twice.
struct CancelAwaiter {
    explicit CancelAwaiter(std::shared_ptr<CancelWait> w) : wait(std::move(w)) {}
    CancelAwaiter(const CancelAwaiter&) = delete;
    std::shared_ptr<CancelWait> wait;
    bool await_ready() const noexcept { return wait->done; }
    void await_suspend(std::coroutine_handle<> awaiting) { wait->waiting = awaiting; }
    void await_resume() const noexcept {}
    // If the waiting coroutine is destroyed while suspended, its handle must not stay behind, or a
    // late answer would resume a dead frame.
    ~CancelAwaiter() {
        if (wait) wait->waiting = {};
    }
};

Task<void> awaitCancel(std::shared_ptr<CancelWait> wait) {
    co_await CancelAwaiter(std::move(wait));
}

}  // namespace

EventSubscription::~EventSubscription() {
    if (active()) {
        Task<void> unawaited = cancel();
    }
}

bool EventSubscription::active() const {
    return state_->active;
}

// A plain function, not a coroutine, so the message is sent during the call even when the task is
// dropped, as the destructor does.
Task<void> EventSubscription::cancel() {
    auto wait = std::make_shared<CancelWait>();
    // One caller gets past the exchange, so "cancel" is sent at most once. A second call made
    // while the first still waits completes at once.
    if (!state_->active.exchange(false)) {
        wait->done = true;
        return awaitCancel(wait);
    }
    state_->messenger->send(state_->channel, StandardCodec::encodeMethodCall({"cancel", Value()}),
                            [wait](Bytes) {
                                // Whatever the answer, the listening is over on this side.
                                wait->done = true;
                                // Emptied before resuming, because the resumed coroutine may
                                // finish and its handle must not be used again.
                                if (auto waiting = std::exchange(wait->waiting, {})) waiting.resume();
                            });
    return awaitCancel(wait);
}

EventChannel::EventChannel(Messenger& messenger, std::string name)
    : messenger_(&messenger), name_(std::move(name)) {}

void CurrentListenings::replace(const Messenger* messenger, const std::string& channel,
                                const std::shared_ptr<EventSubscription::State>& next) {
    std::lock_guard lock(mutex_);
    // Entries of destroyed subscriptions are swept here, at the next listening.
    std::erase_if(current_, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = current_[{messenger, channel}];
    // A new key starts with an empty weak pointer, so lock() gives null. With A listening and B
    // starting on the same channel, A turns inactive here, its destructor then sends nothing, and
    // B goes on undisturbed.
    if (auto previous = slot.lock()) previous->end();
    slot = next;
}

std::unique_ptr<EventSubscription> EventChannel::listen(EventCallbacks callbacks, Value arguments) const {
    auto state = std::make_shared<EventSubscription::State>();
    state->messenger = messenger_;
    state->channel = name_;
    state->callbacks = std::move(callbacks);
    currentListenings().replace(messenger_, name_, state);
    // Both callbacks below hold this weak pointer; the returned subscription is the lasting owner,
    // so once it is destroyed they find nothing and return.
    std::weak_ptr<EventSubscription::State> weak = state;

    // Registered before "listen" goes out: the first events may arrive before its answer.
    messenger_->setMessageHandler(name_, [weak](Bytes message, MessageReply reply) {
        // Answered before any check, so the sender gets its reply even when the subscription is
        // gone.
        reply({});
        auto state = weak.lock();
        if (!state || !state->active) return;
        auto decoded = StandardCodec::decodeResponse(message);
        if (!decoded) {
            debugPrint("[EventChannel] " + state->channel + " undecodable event: " + decoded.error().reason);
            return;
        }
        // Callbacks may cancel or destroy the subscription; `state` keeps it alive meanwhile.
        const MethodResponse& event = decoded.value();
        if (auto* value = std::get_if<Value>(&event)) {
            if (state->callbacks.onEvent) state->callbacks.onEvent(*value);
        } else if (auto* error = std::get_if<PlatformError>(&event)) {
            if (state->callbacks.onError) state->callbacks.onError(*error);
        } else {
            // Ended before onDone, so that a callback destroying the subscription sends no
            // "cancel" for a finished stream.
            state->end();
            if (state->callbacks.onDone) state->callbacks.onDone();
        }
    });

    messenger_->send(name_, StandardCodec::encodeMethodCall({"listen", std::move(arguments)}),
                     [weak, channel = name_](Bytes answer) {
                         auto state = weak.lock();
                         // A refusal that arrives after a cancel or a replacement is dropped
                         // without onError.
                         if (!state || !state->active) return;
                         auto decoded = StandardCodec::decodeResponse(answer);
                         std::optional<PlatformError> refusal;
                         if (!decoded) {
                             refusal = PlatformError("decode_error",
                                                     "undecodable reply: " + decoded.error().reason);
                         } else if (auto* error = std::get_if<PlatformError>(&decoded.value())) {
                             refusal = *error;
                         } else if (std::holds_alternative<NotImplementedReply>(decoded.value())) {
                             refusal = PlatformError("not_implemented", "no stream handler on " + channel);
                         }
                         if (!refusal) return;
                         state->end();
                         if (state->callbacks.onError) state->callbacks.onError(*refusal);
                     });
    return std::make_unique<EventSubscription>(state);
}

}  // namespace runtime
