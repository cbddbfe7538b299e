#include "vantor/core/key_events/key_event_stream.h"

#include <string>

#include "runtime/debug_print.h"

namespace vantor {

// The handlers of one listening; callbacks of a forgotten listening find it closed.
struct KeyEventStream::Listening {
    EventHandler onEvent;
    ErrorHandler onError;
    bool open = true;
};

KeyEventStream::KeyEventStream(runtime::Messenger& messenger)
    : messenger_(messenger), channel_(messenger, std::string(contracts::key_events::kChannel)) {}

KeyEventStream::~KeyEventStream() {
    if (listening_) listening_->open = false;
}

void KeyEventStream::start(EventHandler onEvent, ErrorHandler onError) {
    if (subscription_) return;
    auto listening = std::make_shared<Listening>(Listening{std::move(onEvent), std::move(onError)});
    listening_ = listening;
    runtime::EventCallbacks callbacks;
    callbacks.onEvent = [listening](const runtime::Value& payload) {
        if (!listening->open) return;
        const auto* map = payload.asMap();
        if (!map) return;
        if (auto event = NativeKeyEvent::fromMap(*map); event && listening->onEvent)
            listening->onEvent(*event);
    };
    callbacks.onError = [this, listening](const runtime::PlatformError& error) {
        if (listening->open) this->onError(listening, error);
    };
    subscription_ = channel_.listen(std::move(callbacks));
}

void KeyEventStream::onError(const std::shared_ptr<Listening>& listening,
                             const runtime::PlatformError& error) {
    runtime::debugPrint(std::string("[KeyEventStream] error: ") + error.what());
    listening->open = false;
    // The subscription is inside its own callback now: let it go once that has returned.
    std::shared_ptr<runtime::EventSubscription> retired = std::move(subscription_);
    listening_.reset();
    messenger_.loop().post([retired] {});
    if (listening->onError) listening->onError(error);
}

runtime::Task<void> KeyEventStream::stop() {
    if (!subscription_) co_return;
    std::shared_ptr<runtime::EventSubscription> subscription = std::move(subscription_);
    if (listening_) listening_->open = false;
    listening_.reset();
    runtime::Task<void> cancelled = subscription->cancel();
    co_await std::move(cancelled);
}

}  // namespace vantor
