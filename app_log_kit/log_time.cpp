/*
 * Converts between LogTime and ISO 8601 text and reads the machine's local time. Parsing walks the
 * text with one shared position that digits and take move forward only on a match, so after a
 * failed take another character can be tried at the same place. parseIso fills the result part by
 * part and accepts it only when the whole text is used up.
 */
#include "app_log_kit/log_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app_log_kit/local_calendar.h"

namespace vantor {
namespace {

// Reads exactly `count` digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t& pos, std::size_t count) {
    // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
    if (text.size() - pos < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool take(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool isLeap(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already lie in 1 to 12.
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool readZone(std::string_view text, std::size_t& pos) {
    if (take(text, pos, 'Z') || take(text, pos, 'z')) return true;
    if (!take(text, pos, '+') && !take(text, pos, '-')) return false;
    auto hours = digits(text, pos, 2);
    if (!hours || *hours > 23) return false;
    // The colon is optional: +02:00 and +0200 both pass, and +02 may end the text without minutes.
    take(text, pos, ':');
    if (pos < text.size()) {
        auto minutes = digits(text, pos, 2);
        if (!minutes || *minutes > 59) return false;
    }
    return true;
}

}  // namespace

std::string LogTime::toIso() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%06d", year, month, day, hour, minute,
                  second, microsecond);
    return buffer;
}

std::optional<LogTime> LogTime::parseIso(std::string_view text) {
    std::size_t pos = 0;
    LogTime t;
    auto year = digits(text, pos, 4);
    if (!year || !take(text, pos, '-')) return std::nullopt;
    auto month = digits(text, pos, 2);
    if (!month || !take(text, pos, '-')) return std::nullopt;
    auto day = digits(text, pos, 2);
    // The month range is tested before daysIn is called, because || stops at the first true
    // condition and daysIn needs a valid month.
    if (!day || *month < 1 || *month > 12 || *day < 1 || *day > daysIn(*year, *month)) return std::nullopt;
    t.year = *year;
    t.month = *month;
    t.day = *day;
    if (pos == text.size()) return t;
    if (!take(text, pos, 'T') && !take(text, pos, 't') && !take(text, pos, ' ')) return std::nullopt;
    auto hour = digits(text, pos, 2);
    if (!hour || *hour > 23 || !take(text, pos, ':')) return std::nullopt;
    auto minute = digits(text, pos, 2);
    if (!minute || *minute > 59) return std::nullopt;
    t.hour = *hour;
    t.minute = *minute;
    if (take(text, pos, ':')) {
        auto second = digits(text, pos, 2);
        if (!second || *second > 59) return std::nullopt;
        t.second = *second;
        if (take(text, pos, '.') || take(text, pos, ',')) {
            // The first digit counts 100000 microseconds and each further one a tenth of that:
            // ".3" gives 300000. After six digits the scale is 0, so ".3456789" gives 345678.
            int scale = 100000;
            std::size_t start = pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                t.microsecond += (text[pos] - '0') * scale;  // digits past the sixth are dropped
                scale /= 10;
                ++pos;
            }
            // A point or comma needs at least one digit after it.
            if (pos == start) return std::nullopt;
        }
    }
    if (pos == text.size()) return t;
    // This is reached after hh:mm, after seconds or after a fraction, so a zone may follow each of
    // them.
    if (!readZone(text, pos) || pos != text.size()) return std::nullopt;
    return t;
}

LogTime LogTime::localNow() {
    using namespace std::chrono;
    // One clock reading feeds both the calendar fields and the fraction; two readings could fall
    // into different seconds.
    const auto now = system_clock::now();
    const std::tm local = localCalendarTime(system_clock::to_time_t(now));
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    // tm_year counts from 1900 and tm_mon from 0. The remainder keeps the sign of the count, so a
    // clock set before 1970 gives a negative one; adding a million brings it back into 0 to
    // 999999.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(micros < 0 ? micros + 1'000'000 : micros)};
}

}  // namespace vantor
