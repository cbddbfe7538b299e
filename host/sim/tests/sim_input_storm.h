#pragma once
// Drives the simulated desktop with an arbitrary mix of user keys, clicks, time and app's
// hold / capture / edit calls, then lets every timer run out and checks what must always
// hold: every key the user pressed is reported exactly once, no hold or capture is left
// over and every queued edit has been answered.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/sim/tests/sim_harness.h"

namespace vantor::testing {

struct StormOutcome {
    int userKeyDowns = 0;
    int reportedKeyDowns = 0;
    int callsSent = 0;
    int callsAnswered = 0;
    bool holdLeft = false;
    bool captureLeft = false;
    bool queueLeft = false;

    bool sound() const {
        return userKeyDowns == reportedKeyDowns && callsSent == callsAnswered && !holdLeft && !captureLeft &&
               !queueLeft;
    }
};

inline StormOutcome runInputStorm(const std::uint8_t* data, std::size_t size) {
    static constexpr int kKeys[] = {
        'A',         'B',           '1',           vk::enter,      vk::tab,
        vk::space,   vk::backspace, vk::shiftLeft, vk::shiftRight, vk::controlLeft,
        vk::altLeft, vk::metaLeft};
    StormOutcome outcome;
    SimHarness sim;
    std::vector<std::shared_ptr<CallResult>> calls;
    std::vector<bool> down(256, false);
    auto send = [&](std::string method, runtime::Value args) {
        calls.push_back(sim.call(std::move(method), std::move(args)));
        sim.loop.runUntilIdle();
    };
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::uint8_t op = next();
        const std::uint8_t arg = next();
        const int key = kKeys[arg % std::size(kKeys)];
        switch (op % 11) {
            case 0:
            case 1:
                if (modifierKind(key) == 0) ++outcome.userKeyDowns;
                sim.desktop.keyDown(key);
                down[static_cast<std::size_t>(key)] = true;
                break;
            case 2:
                sim.desktop.keyUp(key);
                down[static_cast<std::size_t>(key)] = false;
                break;
            case 3:
                send("setHoldWordEnd", args({{"enabled", (arg & 1) != 0}}));
                break;
            case 4:
                send("releaseHeldKey", args({{"id", std::int32_t{arg % 4}}}));
                break;
            case 5:
                send("extendHold", args({{"id", std::int32_t{arg % 4}}}));
                break;
            case 6:
                send("setTypingCapture", args({{"enabled", (arg & 1) != 0}}));
                break;
            case 7:
                send("typeText", args({{"text", (arg & 1) ? "ab" : "Щ😀"}}));
                break;
            case 8:
                send("backspace", args({{"count", std::int32_t{arg % 5}}}));
                break;
            case 9:
                sim.loop.advance(arg * 8);
                break;
            case 10:
                sim.desktop.click();
                break;
        }
    }
    for (int code = 0; code < 256; ++code)
        if (down[static_cast<std::size_t>(code)]) sim.desktop.keyUp(code);
    sim.loop.advance(10'000);
    sim.loop.runUntilIdle();
    for (const auto& e : sim.events)
        if (e.stringEntry("type") == "keyDown") ++outcome.reportedKeyDowns;
    outcome.callsSent = static_cast<int>(calls.size());
    for (const auto& call : calls) outcome.callsAnswered += call->done ? 1 : 0;
    outcome.holdLeft = sim.host.hook().currentHoldId() != 0;
    outcome.captureLeft = sim.host.hook().capturing();
    outcome.queueLeft = sim.host.queue().busy() || sim.host.queue().waiting() != 0;
    return outcome;
}

}  // namespace vantor::testing
