#pragma once
// The self-test's settings from its command line, and the lines of its report that are plain
// functions of them.

#include <string>
#include <vector>

namespace vantor {

struct SelfTestSettings {
    int delayMs = 3;   // the injector's key delay
    int settleMs = 0;  // the pause between erasing and typing in the replace scenario
    int runs = 5;      // how many times each scenario runs

    // "--delay N", "--settle N", "--runs N" (decimal); an option without a value is ignored,
    // negative delays become 0 and fewer than one run becomes one.
    static SelfTestSettings parse(const std::vector<std::string>& args);

    bool operator==(const SelfTestSettings&) const = default;
};

// "=== selftest 2026-12-14 13:05:00 delay=3 settle=0 runs=5 ===" in local time.
std::string selfTestHeader(const SelfTestSettings& settings, long long unixSeconds);

}  // namespace vantor
