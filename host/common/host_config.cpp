#include "host/common/host_config.h"

#include <charconv>

namespace vantor {

int HostConfig::parseDecimal(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

HostConfig HostConfig::fromEnvironment(const Lookup& lookup) {
    HostConfig config;
    if (const auto delay = lookup("VANTOR_KEY_DELAY_MS")) {
        const int ms = parseDecimal(*delay);
        if (ms >= 0 && ms <= 200) config.keyDelayMs = ms;
    }
    if (const auto accept = lookup("VANTOR_ACCEPT_INJECTED"))
        config.acceptInjected = accept->starts_with('1');
    if (const auto unicode = lookup("VANTOR_UNICODE_TYPE")) config.unicodeOnly = unicode->starts_with('1');
    return config;
}

}  // namespace vantor
