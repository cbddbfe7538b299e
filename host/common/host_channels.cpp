#include "host/common/host_channels.h"

namespace vantor {

HostChannels::HostChannels(runtime::Messenger& messenger, HostBackend& backend, HostConfig config)
    : messenger_(messenger),
      hook_(messenger.loop(), backend, config.acceptInjected),
      queue_(messenger.loop(), backend, hook_),
      automation_(backend, hook_, queue_, config),
      automationChannel_(messenger, AutomationHandler::kChannel),
      keyEventsChannel_(messenger, kKeyEventsChannel) {
    hook_.setInjectionBusy([this] { return queue_.busy(); });
    automationChannel_.setMethodCallHandler(
        [this](runtime::MethodCall call) { return automation_.handle(std::move(call)); });
    runtime::StreamHandler stream;
    stream.onListen = [this](const runtime::Value&, runtime::EventSink sink) {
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

void HostChannels::stopListening() {
    queue_.drain();
    hook_.stopListening();
}

}  // namespace vantor
