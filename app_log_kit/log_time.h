#pragma once
// A local date-time as the journal stores it: ISO 8601 without zone, to the microsecond.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

struct LogTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    auto operator<=>(const LogTime&) const = default;

    // "2026-05-04T10:11:12.345678"
    std::string toIso() const;

    // Reads an ISO 8601 date, optionally followed by "T" or a space and a time
    // (hh:mm[:ss[.fraction]]) and a zone ("Z" or +hh[:mm]) that is ignored. Nothing for
    // anything else.
    static std::optional<LogTime> parseIso(std::string_view text);

    // The current local time of this machine.
    static LogTime localNow();
};

}  // namespace vantor
