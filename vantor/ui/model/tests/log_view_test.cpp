// The log screen's decisions: label counts under the other filters, the subtitle's span, what
// sharing hands over, and multi-choice answers that mean "no filter".

#include "vantor/ui/model/log_view.h"

#include <gtest/gtest.h>

namespace vantor::ui {
namespace {

// Month, second and microsecond are fixed, so each expected line in these tests carries 12 as its
// month and ends its time in :05.123000.
LogEntry entry(int day, int hour, int minute, AppLogLevel level, std::string label, std::string message) {
    return LogEntry(LogTime{2026, 12, day, hour, minute, 5, 123000}, level, std::move(label),
                    std::move(message));
}

// "Tray" is the one label here outside knownLabels(), and the last entry is the one at debug
// level; the label counts below depend on both.
std::vector<LogEntry> journal() {
    return {
        entry(14, 9, 0, AppLogLevel::info, "app", "started"),
        entry(14, 9, 1, AppLogLevel::warning, "fixer", "slow edit"),
        entry(14, 9, 2, AppLogLevel::info, "Tray", "menu opened"),
        entry(14, 9, 3, AppLogLevel::error, "fixer", "edit failed"),
        entry(14, 10, 4, AppLogLevel::debug, "window", "reveal: tray"),
    };
}

std::vector<std::string> messages(const std::vector<LogEntry>& entries) {
    std::vector<std::string> out;
    for (const LogEntry& e : entries) out.push_back(e.message());
    return out;
}

TEST(LogView, ShowsNewestFirstAndCountsLabelsUnderTheOtherFilters) {
    LogFilter filter;
    // Leaves out debug alone, which hides the "window" entry.
    filter.levels = std::set<AppLogLevel>{AppLogLevel::info, AppLogLevel::warning, AppLogLevel::error};
    filter.labels = std::set<std::string>{"fixer", "update"};
    LogView view(journal(), filter, true);
    // The label filter narrows the shown entries to "fixer", although "app" and "Tray" are still
    // counted below.
    EXPECT_EQ(messages(view.shown()), (std::vector<std::string>{"edit failed", "slow edit"}));
    // Known labels first in their fixed order, then others as they appear; "window" has only a
    // debug entry, which the level filter hides; "update" is offered because it is selected.
    EXPECT_EQ(view.labelCounts(), (std::vector<std::pair<std::string, std::size_t>>{
                                      {"app", 1}, {"fixer", 2}, {"update", 0}, {"Tray", 1}}));
    // The same filter without reversal keeps journal order.
    EXPECT_EQ(messages(LogView(journal(), filter, false).shown()),
              (std::vector<std::string>{"slow edit", "edit failed"}));
}

TEST(LogView, TheSubtitleSpanNamesTheDaysOnlyWhenTheyDiffer) {
    // The first and last entries are on the 14th, so no date appears even though the list is
    // reversed.
    EXPECT_EQ(LogView(journal(), {}, true).timeSpan(), "09:00–10:04");
    auto twoDays = journal();
    // 00:10 is the earliest clock time but falls on the latest day, so the span is right only if
    // the comparison takes the date into account.
    twoDays.push_back(entry(15, 0, 10, AppLogLevel::info, "app", "later"));
    EXPECT_EQ(LogView(twoDays, {}, true).timeSpan(), "14.12 09:00 – 15.12 00:10");
    // An empty journal must return before the oldest and newest entries are dereferenced.
    EXPECT_EQ(LogView({}, {}, true).timeSpan(), "");
}

TEST(LogView, SharingHandsOverTheMatchingLinesInJournalOrder) {
    LogFilter none;
    EXPECT_FALSE(LogView::filtering(none));
    LogFilter query;
    // Upper case on purpose: the query has to match "slow edit" and "edit failed" regardless of
    // case.
    query.query = "EDIT";
    EXPECT_TRUE(LogView::filtering(query));
    // lines() takes no display order, so the 09:01 entry precedes the 09:03 one.
    const std::string text = LogView::lines(journal(), query);
    EXPECT_EQ(text,
              "2026-12-14T09:01:05.123000\twarning\tfixer\tslow edit\n"
              "2026-12-14T09:03:05.123000\terror\tfixer\tedit failed\n");
    query.query = "nothing like it";
    EXPECT_EQ(LogView::lines(journal(), query), "");
}

TEST(LogView, ChoosingEverythingOrNothingRemovesTheFilter) {
    using Levels = std::set<AppLogLevel>;
    // An empty optional converts to false, so these two checks mean "no filter".
    EXPECT_FALSE(LogView::choiceAsFilter(Levels{}, 4));
    // Four chosen out of four offered reaches the `chosen.size() >= offered` branch.
    EXPECT_FALSE(LogView::choiceAsFilter(
        Levels{AppLogLevel::debug, AppLogLevel::info, AppLogLevel::warning, AppLogLevel::error}, 4));
    // One of four is a real restriction and comes back unchanged.
    EXPECT_EQ(LogView::choiceAsFilter(Levels{AppLogLevel::error}, 4), (Levels{AppLogLevel::error}));
}

TEST(LogView, TimesInFileNamesListAndSheet) {
    // Single-digit fields and 45000 microseconds make missing zero padding show: 45 milliseconds
    // must read "045".
    const LogTime time{2026, 5, 4, 7, 8, 9, 45000};
    EXPECT_EQ(LogView::stamp(time), "20260504-0708");
    EXPECT_EQ(LogView::clock(time), "07:08:09.045");
    EXPECT_EQ(LogView::fullTime(time), "2026-05-04 07:08:09.045");
}

}  // namespace
}  // namespace vantor::ui
