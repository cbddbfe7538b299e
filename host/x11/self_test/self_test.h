#pragma once
// The self-test: checks by synthetic typing into a field of its own that the injector types,
// erases and replaces text right, and, when the program runs on this display, that the whole
// pipeline works end to end (keys reach the program, its hotkeys act, the corrected text
// arrives). The scenarios run on the caller's thread; the field belongs to a window on another.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/x11/self_test/self_test_field.h"
#include "host/x11/self_test/self_test_report.h"
#include "host/x11/self_test/self_test_settings.h"

namespace vantor::x11 {

class SelfTest {
public:
    struct Options {
        std::string display;
        SelfTestSettings settings;
        // Where the program of this display has its lock and socket.
        std::filesystem::path instanceFolder;
        std::string instanceName;
    };

    SelfTest(Options options, SelfTestReport& report);
    ~SelfTest();
    SelfTest(const SelfTest&) = delete;
    SelfTest& operator=(const SelfTest&) = delete;

    // Writes the lines about the environment; false when the display cannot be used.
    bool prepare();
    // Runs every scenario, then closes the field's window; the number of failed runs.
    int run(SelfTestField& field);

private:
    struct Scenario;
    class Keys;
    int runScenario(const Scenario& scenario, SelfTestField& field);
    // Asks the program to overlook the injector's keys (on Windows they carry a marker).
    void quietProgram(int ms);

    Options options_;
    SelfTestReport& report_;
    bool instanceRunning_ = false;
    std::string ruLayout_;
    std::string enLayout_;
    std::unique_ptr<Keys> keys_;
};

}  // namespace vantor::x11
