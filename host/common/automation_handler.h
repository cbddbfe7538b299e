#pragma once
// The host's side of "vantor/automation": reads each call's arguments by key and kind, hands
// the queued edits to the injection queue and answers the rest at once. Failures of the
// system show only in the reply value; an unknown method gets the not-implemented reply.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/common/host_backend.h"
#include "host/common/host_config.h"
#include "host/common/injection_queue.h"
#include "host/common/key_hook.h"
#include "runtime/standard_codec.h"
#include "runtime/task.h"
#include "runtime/value.h"

namespace vantor {

class AutomationHandler {
public:
    static constexpr const char* kChannel = "vantor/automation";

    AutomationHandler(HostBackend& backend, KeyHook& hook, InjectionQueue& queue, HostConfig config);
    AutomationHandler(const AutomationHandler&) = delete;
    AutomationHandler& operator=(const AutomationHandler&) = delete;

    runtime::Task<runtime::Value> handle(runtime::MethodCall call);

private:
    std::optional<runtime::Value> immediate(const std::string& method, const runtime::Value& args);
    runtime::Value foregroundWindowInfo();
    runtime::Value runningApps();
    void diag(const std::string& message);

    HostBackend& backend_;
    KeyHook& hook_;
    InjectionQueue& queue_;
    HostConfig config_;
    std::optional<std::u16string> savedClipboard_;
    std::map<std::string, runtime::Value::Bytes, std::less<>> samples_;
};

}  // namespace vantor
