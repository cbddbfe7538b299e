#pragma once
// The journal file's line format: time, level, label and text, separated by tabs, one entry
// per line. Carriage returns are dropped and line feeds written as backslash-n.

#include <optional>
#include <string>
#include <string_view>

#include "app_log_kit/log_entry.h"

namespace vantor {

class LogLineFormat {
public:
    // The line for an entry, without its ending line feed.
    static std::string format(const LogEntry& entry);
    // Appends the line and a line feed to `out`.
    static void appendLine(std::string& out, const LogEntry& entry);

    // Reads a line back; nothing when it has fewer than four fields or its first field is not
    // a date-time. Fields 4 onward form the text; a header of the older journal format
    // ("[tag] | 10:11:12 5ms | ") in front of the text is removed.
    static std::optional<LogEntry> parse(std::string_view line);
};

}  // namespace vantor
