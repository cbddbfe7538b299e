#include "host/common/host_channels.h"

#include <string>

#include "contracts/automation_contract.h"
#include "contracts/key_events_contract.h"

namespace vantor {

HostChannels::HostChannels(runtime::Messenger& messenger, HostBackend backend, HostConfig config)
    : messenger_(messenger),
      hook_(messenger.loop(), backend.keyboard, backend.injection, backend.hints, config.acceptInjected),
      queue_(messenger.loop(), backend.keyboard, backend.injection, hook_),
      automation_(messenger.loop(), backend, hook_, queue_, config),
      automationChannel_(messenger, std::string(contracts::automation::kChannel)),
      keyEventsChannel_(messenger, std::string(contracts::key_events::kChannel)) {
    hook_.setInjectionBusy([this] { return queue_.busy(); });
    automationChannel_.setMethodCallHandler([this](runtime::MethodCall call) {
        if (!filter_) return automation_.handle(std::move(call));
        return filter_(std::move(call),
                       [this](runtime::MethodCall c) { return automation_.handle(std::move(c)); });
    });
    runtime::StreamHandler stream;
    stream.onListen = [this](const runtime::Value&, runtime::EventSink sink) {
        keyEventSink_ = sink;
        hook_.startListening([sink](const HostEvent& event) { sink.success(event.toValue()); });
    };
    stream.onCancel = [this](const runtime::Value&) { stopListening(); };
    keyEventsChannel_.setStreamHandler(std::move(stream));
}

HostChannels::~HostChannels() {
    automationChannel_.setMethodCallHandler({});
    keyEventsChannel_.setStreamHandler({});
    hook_.releaseHeldKey(hook_.currentHoldId());
    if (hook_.listening()) stopListening();
    queue_.drain();
}

void HostChannels::sendRawKeyEvent(runtime::Value event) {
    if (keyEventSink_ && hook_.listening()) keyEventSink_->success(std::move(event));
}

void HostChannels::stopListening() {
    keyEventSink_.reset();
    queue_.drain();
    hook_.stopListening();
}

}  // namespace vantor
