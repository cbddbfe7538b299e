#pragma once
// The host's channels over one messenger: "vantor/automation" (method calls) and
// "vantor/key_events" (the event stream), with the keyboard watch, the injection queue and the
// method handler they share. A backend (Win32, X11, simulated) plugs in below.

#include <functional>
#include <optional>

#include "host/common/automation_handler.h"
#include "host/common/host_backend.h"
#include "host/common/host_config.h"
#include "host/common/injection_queue.h"
#include "host/common/key_hook.h"
#include "runtime/event_channel.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"

namespace vantor {

class HostChannels {
public:
    // Sees every automation call before the handler does and decides what becomes of it; the
    // simulated desktop uses it to make a method fail, hang or answer late.
    using CallFilter = std::function<runtime::Task<runtime::Value>(
        runtime::MethodCall call, std::function<runtime::Task<runtime::Value>(runtime::MethodCall)> handle)>;

    HostChannels(runtime::Messenger& messenger, HostBackend backend, HostConfig config = {});
    // Releases a current hold at once, stops listening and stops serving.
    ~HostChannels();
    HostChannels(const HostChannels&) = delete;
    HostChannels& operator=(const HostChannels&) = delete;

    KeyHook& hook() { return hook_; }
    InjectionQueue& queue() { return queue_; }
    void setCallFilter(CallFilter filter) { filter_ = std::move(filter); }
    // Sends any value on "vantor/key_events" while app listens: the simulated desktop uses it
    // to check that app survives events no real host would send.
    void sendRawKeyEvent(runtime::Value event);

private:
    void stopListening();

    runtime::Messenger& messenger_;
    KeyHook hook_;
    InjectionQueue queue_;
    AutomationHandler automation_;
    CallFilter filter_;
    std::optional<runtime::EventSink> keyEventSink_;
    runtime::MethodChannel automationChannel_;
    runtime::EventChannel keyEventsChannel_;
};

}  // namespace vantor
