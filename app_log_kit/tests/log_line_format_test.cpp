/*
 * Checks the text form of a journal line together with the level names and the time parser that
 * reading it depends on. Time, level, label and text are separated by tabs, and line feeds in the
 * text are escaped, so that an entry always fills one line and can be parsed back. Most tests run
 * a table of inputs and expected results, and print the input when a case fails.
 */
#include "app_log_kit/log_line_format.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// All six digits of the fraction differ, so a lost or shifted digit shows up.
const LogTime kTime{2026, 5, 4, 10, 11, 12, 345678};

TEST(LogLineFormat, WritesFourTabSeparatedFields) {
    // Error and stack trace get no fields of their own: they are joined to the message with
    // escaped line feeds.
    LogEntry entry(kTime, AppLogLevel::warning, "update", "[Update] notify failed", "timeout", "#0 main");
    EXPECT_EQ(LogLineFormat::format(entry),
              "2026-05-04T10:11:12.345678\twarning\tupdate\t[Update] notify failed\\ntimeout\\n#0 main");
}

TEST(LogLineFormat, TextSurvivesAWriteAndAReadBack) {
    const struct {
        std::string message;
        std::string restored;
    } cases[] = {
        {"plain", "plain"},
        {"a\tb\t\tc", "a\tb\t\tc"},        // fields 4 onward are joined again
        {"two\nlines\n", "two\nlines\n"},  // one line in the file, line feeds restored
        {"crlf\r\nend\r", "crlf\nend"},    // carriage returns are dropped
        {"ünïcode ✓ мир", "ünïcode ✓ мир"},
        {"", ""},
    };
    for (const auto& c : cases) {
        LogEntry entry(kTime, AppLogLevel::info, "app", c.message);
        std::string line = LogLineFormat::format(entry);
        // A bare line feed would split the entry in two when the file is read line by line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto parsed = LogLineFormat::parse(line);
        ASSERT_TRUE(parsed) << c.message;
        EXPECT_EQ(*parsed, LogEntry(kTime, AppLogLevel::info, "app", c.restored));
    }
}

TEST(LogLineFormat, LinesThatAreNotEntriesAreSkipped) {
    // In order: a missing text field, an unreadable time, no tabs, an empty line, month 13, 30
    // February and hour 25.
    for (const char* line : {"2026-05-04T10:11:12.000000\tinfo\tapp", "yesterday\tinfo\tapp\ttext",
                             "plain old line", "", "2026-13-04T10:11:12\tinfo\tapp\ttext",
                             "2026-02-30\tinfo\tapp\ttext", "2026-05-04T25:00:00\tinfo\tapp\ttext"})
        EXPECT_FALSE(LogLineFormat::parse(line)) << line;
}

TEST(LogLineFormat, ReadingRemovesTheOlderHeaderOnce) {
    // The older header goes only if it starts the text, has an hour of one or two digits and a
    // number before "ms". The second case holds two headers and loses just the first.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"[LF] | 9:05:07 12ms | idle", "idle"},
        {"[] | 10:05:07 0ms | [X] | 1:00:00 1ms | y", "[X] | 1:00:00 1ms | y"},
        {"[LF] | 100:05:07 12ms | idle", "[LF] | 100:05:07 12ms | idle"},
        {"[LF] | 9:05:07 ms | idle", "[LF] | 9:05:07 ms | idle"},
        {"x [LF] | 9:05:07 12ms | idle", "x [LF] | 9:05:07 12ms | idle"},
    };
    for (const auto& c : cases) {
        auto parsed = LogLineFormat::parse("2026-05-04T10:11:12\tinfo\tfixer\t" + c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->message(), c.message) << c.text;
    }
}

TEST(LogLineFormat, LevelsAreReadLeniently) {
    // Blanks around the name and its case do not matter, several names share a level, and an
    // unknown or empty name reads as info.
    const struct {
        const char* name;
        AppLogLevel level;
    } cases[] = {
        {"debug", AppLogLevel::debug},   {" VERBOSE ", AppLogLevel::debug}, {"finest", AppLogLevel::debug},
        {"Warn", AppLogLevel::warning},  {"warning", AppLogLevel::warning}, {"SEVERE", AppLogLevel::error},
        {"shout", AppLogLevel::error},   {"fatal", AppLogLevel::error},     {"info", AppLogLevel::info},
        {"whatever", AppLogLevel::info}, {"", AppLogLevel::info},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLevelLeniently(c.name), c.level) << c.name;
    // The names written to the file must read back as the same level.
    for (AppLogLevel level : kAppLogLevels) EXPECT_EQ(parseLevelLeniently(levelName(level)), level);
}

TEST(LogTime, ParsesIsoDateTimes) {
    // A seventh digit is dropped, not rounded: .3456789 gives 345678. The zone +02:00 is accepted,
    // but the hour stays 10.
    const struct {
        const char* text;
        LogTime time;
    } cases[] = {
        {"2026-05-04T10:11:12.345678", kTime},
        {"2026-05-04 10:11:12.3456789", kTime},
        {"2026-05-04T10:11:12.3Z", {2026, 5, 4, 10, 11, 12, 300000}},
        {"2026-05-04T10:11+02:00", {2026, 5, 4, 10, 11, 0, 0}},
        {"2024-02-29", {2024, 2, 29, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(LogTime::parseIso(c.text), c.time) << c.text;
    // 2023 is no leap year. The others lack a time after the T, minutes, two-digit fields or
    // digits after the point, or have extra text at the end or the start.
    for (const char* bad : {"2023-02-29", "2026-05-04T", "2026-05-04T10", "2026-5-4", "2026-05-04T10:11:12.",
                            "2026-05-04T10:11:12 junk", " 2026-05-04"})
        EXPECT_FALSE(LogTime::parseIso(bad)) << bad;
    // What toIso writes, parseIso must read back without losing a microsecond.
    EXPECT_EQ(LogTime::parseIso(kTime.toIso()), kTime);
}

}  // namespace
}  // namespace vantor
