#pragma once
// Journal entries reduced to what tests compare: label, level and message.

#include <string>
#include <vector>

#include "app_log_kit/log_entry.h"

namespace vantor::testing {

struct Seen {
    std::string label;
    AppLogLevel level;
    std::string message;
    bool operator==(const Seen&) const = default;
};

inline std::vector<Seen> seen(const std::vector<LogEntry>& entries) {
    std::vector<Seen> out;
    for (const auto& e : entries) out.push_back({e.label(), e.level(), e.message()});
    return out;
}

}  // namespace vantor::testing
