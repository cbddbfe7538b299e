#include "vantor/main/instance_claim.h"

namespace vantor {

InstanceClaim InstanceClaim::decide(const std::function<bool()>& tryLock, const CommandLine& line,
                                    const std::function<bool(const runtime::Value&)>& handOver,
                                    const std::function<void(int)>& sleepMs) {
    if (tryLock()) return {true, "lock taken"};
    if (line.relaunch()) {
        for (int i = 0; i < kRelaunchTries; ++i) {
            sleepMs(kRelaunchPauseMs);
            if (tryLock()) return {true, "lock taken after the previous program ended"};
        }
    }
    if (line.autostart()) return {false, "already running (autostart)"};
    const runtime::Value request(
        runtime::Value::Map{{"command", kActivate}, {"path", line.firstDictionaryFile().value_or("")}});
    return {false,
            handOver(request) ? "handed over to the running program" : "the running program did not answer"};
}

}  // namespace vantor
