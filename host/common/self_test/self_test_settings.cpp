#include "host/common/self_test/self_test_settings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "host/common/host_config.h"

namespace vantor {

SelfTestSettings SelfTestSettings::parse(const std::vector<std::string>& args) {
    SelfTestSettings settings;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& name = args[i];
        int* target = name == "--delay"    ? &settings.delayMs
                      : name == "--settle" ? &settings.settleMs
                      : name == "--runs"   ? &settings.runs
                                           : nullptr;
        if (target) *target = HostConfig::parseDecimal(args[i + 1]);
    }
    settings.delayMs = std::max(settings.delayMs, 0);
    settings.settleMs = std::max(settings.settleMs, 0);
    settings.runs = std::max(settings.runs, 1);
    return settings;
}

std::string selfTestHeader(const SelfTestSettings& settings, long long unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    // Called once, before the scenarios start their thread.
    const std::tm local = *std::localtime(&time);
    char line[160];
    std::snprintf(line, sizeof(line),
                  "=== selftest %04d-%02d-%02d %02d:%02d:%02d delay=%d settle=%d runs=%d ===",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, settings.delayMs, settings.settleMs, settings.runs);
    return line;
}

}  // namespace vantor
