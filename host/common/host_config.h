#pragma once
// The host's settings from its environment, read once when the channels are set up.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

struct HostConfig {
    int keyDelayMs = 3;           // pause after each synthetic character, 0..200
    bool acceptInjected = false;  // report keys that other programs inject
    bool unicodeOnly = false;     // type every character as a Unicode packet

    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;
    // "VANTOR_KEY_DELAY_MS", "VANTOR_ACCEPT_INJECTED", "VANTOR_UNICODE_TYPE".
    static HostConfig fromEnvironment(const Lookup& lookup);
    // Leading decimal digits (with an optional sign); anything else reads as 0.
    static int parseDecimal(std::string_view text);
};

}  // namespace vantor
