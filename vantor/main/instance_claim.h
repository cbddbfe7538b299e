#pragma once
// Whether this start runs the program or defers to the one already running on the display:
// a relaunch waits for the old program to end, an autostart leaves quietly, and any other
// start hands its request (show yourself, open this file) to the running program.

#include <functional>
#include <string>

#include "host/x11/single_instance.h"
#include "vantor/main/command_line.h"

namespace vantor {

struct InstanceClaim {
    bool runHere = false;
    std::string why;  // for the console: "lock taken", "handed over", ...

    static constexpr int kRelaunchTries = 100;
    static constexpr int kRelaunchPauseMs = 100;

    // `sleepMs` waits between the relaunch's tries (tests pass one that does not).
    static InstanceClaim decide(x11::SingleInstance& instance, const CommandLine& line,
                                const std::function<bool(const runtime::Value&)>& handOver,
                                const std::function<void(int)>& sleepMs);
};

}  // namespace vantor
