#pragma once
// The host's side of "vantor/automation": reads each call's arguments by key and kind, hands
// the queued edits to the injection queue and answers the rest at once (the layout switch once
// it has taken effect). A queued edit the system took only part of, or none of, is answered
// with an error; other failures of the system show in the reply value. An unknown method gets
// the not-implemented reply.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/common/host_backend.h"
#include "host/common/host_config.h"
#include "host/common/injection_queue.h"
#include "host/common/key_hook.h"
#include "host/common/sample_table.h"
#include "runtime/event_loop.h"
#include "runtime/standard_codec.h"
#include "runtime/task.h"
#include "runtime/value.h"

namespace vantor {

class AutomationHandler {
public:
    // How often and how long a layout switch is watched before it counts as failed.
    static constexpr std::int64_t kLayoutCheckMs = 10;
    static constexpr int kLayoutChecks = 25;

    AutomationHandler(runtime::EventLoop& loop, HostBackend backend, KeyHook& hook, InjectionQueue& queue,
                      HostConfig config);
    AutomationHandler(const AutomationHandler&) = delete;
    AutomationHandler& operator=(const AutomationHandler&) = delete;

    runtime::Task<runtime::Value> handle(runtime::MethodCall call);

private:
    std::optional<runtime::Value> immediate(const std::string& method, const runtime::Value& args);
    runtime::Task<runtime::Value> selectKeyboardLayout(std::string id);
    runtime::Value foregroundWindowInfo();
    runtime::Value runningApps();
    void diag(const std::string& message);

    runtime::EventLoop& loop_;
    HostBackend backend_;
    KeyHook& hook_;
    InjectionQueue& queue_;
    HostConfig config_;
    // The selection probe's slot: the whole clipboard as it was before app copied over it.
    std::optional<ClipboardContent> savedClipboard_;
    SampleTable samples_;
};

}  // namespace vantor
