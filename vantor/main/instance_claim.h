#pragma once
// Whether this start runs the program or defers to the one already running on the display:
// a relaunch waits for the old program to end, an autostart leaves quietly, and any other
// start hands its request (show yourself, open this file) to the running program.

#include <functional>
#include <string>

#include "runtime/value.h"
#include "vantor/main/command_line.h"

namespace vantor {

struct InstanceClaim {
    bool runHere = false;
    std::string why;  // for the console: "lock taken", "handed over", ...

    // The request a later start hands over: "command" = kActivate, "path" = a dictionary file or "".
    static constexpr const char* kActivate = "activate";
    static constexpr int kRelaunchTries = 100;
    static constexpr int kRelaunchPauseMs = 100;

    // `tryLock` takes the desktop's single-instance lock; `sleepMs` waits between the relaunch's
    // tries (tests pass one that does not).
    static InstanceClaim decide(const std::function<bool()>& tryLock, const CommandLine& line,
                                const std::function<bool(const runtime::Value&)>& handOver,
                                const std::function<void(int)>& sleepMs);
};

}  // namespace vantor
