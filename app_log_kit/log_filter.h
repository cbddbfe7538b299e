#pragma once
// What the log screen shows: entries of some labels and levels whose text holds a query.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_log_kit/log_entry.h"

namespace vantor {

struct LogFilter {
    std::optional<std::set<std::string>> labels;  // nothing: every label
    std::optional<std::set<AppLogLevel>> levels;  // nothing: every level
    std::set<std::string> presets;                // no presets exist yet
    std::string query;                            // empty: no text filter

    // The entries that match, in their order: level in `levels`, label in `labels`, and the
    // full text contains the query, both lower-cased.
    std::vector<LogEntry> apply(const std::vector<LogEntry>& entries) const;

    bool operator==(const LogFilter&) const = default;
};

}  // namespace vantor
