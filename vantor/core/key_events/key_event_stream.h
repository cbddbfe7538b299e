#pragma once
// The app's one listening on "vantor/key_events": each map the host sends becomes a
// NativeKeyEvent handed to one handler, synchronously and in arrival order.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/event_channel.h"
#include "runtime/messenger.h"
#include "runtime/platform_error.h"
#include "runtime/task.h"
#include "vantor/core/key_events/native_key_event.h"

namespace vantor {

class KeyEventStream {
public:
    using EventHandler = std::function<void(const NativeKeyEvent&)>;
    using ErrorHandler = std::function<void(const runtime::PlatformError&)>;

    explicit KeyEventStream(runtime::Messenger& messenger);
    ~KeyEventStream();
    KeyEventStream(const KeyEventStream&) = delete;
    KeyEventStream& operator=(const KeyEventStream&) = delete;

    // Subscribes unless a subscription is live (then the first handlers stay). A payload that
    // is not a map, or a map that cannot be read, is dropped.
    void start(EventHandler onEvent, ErrorHandler onError);
    // Cancels the subscription and completes when the host has acknowledged it.
    runtime::Task<void> stop();
    bool active() const { return subscription_ != nullptr; }

private:
    struct Listening;

    void onError(const std::shared_ptr<Listening>& listening, const runtime::PlatformError& error);

    runtime::Messenger& messenger_;
    runtime::EventChannel channel_;
    std::shared_ptr<Listening> listening_;
    std::shared_ptr<runtime::EventSubscription> subscription_;
};

}  // namespace vantor
