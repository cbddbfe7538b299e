#pragma once
// The self-test: checks by synthetic typing into a field of its own that the injector types,
// erases and replaces text right, and, when the program runs on this desktop, that the whole
// pipeline works end to end (keys reach the program, its hotkeys act, the corrected text
// arrives). The scenarios run on the caller's thread; the field belongs to a window on another.

#include <functional>
#include <future>
#include <string>
#include <thread>

#include "host/common/self_test/self_test_field.h"
#include "host/common/self_test/self_test_hands.h"
#include "host/common/self_test/self_test_report.h"
#include "host/common/self_test/self_test_settings.h"

namespace vantor {

class SelfTest {
public:
    // The exit code when the window or the worker cannot be made, or the worker is stuck.
    static constexpr int kFatal = 255;

    SelfTest(SelfTestSettings settings, SelfTestReport& report, SelfTestHands& hands);

    // Writes the header and the lines about the environment.
    void prepare();
    // Runs every scenario, then closes the field's window; the number of failed runs.
    int run(SelfTestField& field);
    // After the window's loop has ended: waits at most 5 s for the worker that ran run(), writes
    // the last line and answers the total. A worker stuck in a field call (the window was
    // closed by someone else) is left behind, and the process ends with kFatal at once.
    int finish(std::future<int>& failures, std::thread& worker);

private:
    struct Scenario;
    int runScenario(const Scenario& scenario, SelfTestField& field);

    SelfTestSettings settings_;
    SelfTestReport& report_;
    SelfTestHands& hands_;
    bool instanceRunning_ = false;
    std::string ruLayout_;
    std::string enLayout_;
};

}  // namespace vantor
