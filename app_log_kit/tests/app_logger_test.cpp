/*
 * Follows entries through the whole logger: from a print or a log call into the store and the
 * journal file, and back again by replay. The fixture keeps the journal in a temporary folder,
 * fixes the clock and runs timers on a manual loop, so delayed writes happen only when a test
 * moves the loop on. A capture in the console's place shows what still reaches the sink that was
 * there before.
 */
#include "app_log_kit/app_logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "app_log_kit/log_line_format.h"
#include "app_log_kit/tests/seen_entries.h"
#include "prefs_kit/prefs_store.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With a fixed clock, expected entries can be compared whole, time included.
constexpr LogTime kNow{2026, 5, 4, 10, 11, 12, 0};

using testing::Seen;
using testing::seen;

class AppLoggerTest : public ::testing::Test {
protected:
    std::string journal() const { return folder.read("vantor.log"); }

    testing::TempFolder folder;
    runtime::ManualLoop loop;
    runtime::DebugPrintCapture console;  // stands for the console: the sink before the journal's
    // Declared last, so it is built after the console capture and destroyed first, while the loop
    // and the folder it uses still exist.
    AppLogger logger{loop, [this] { return folder.path(); }, [] { return kNow; }};
};

TEST_F(AppLoggerTest, CapturedPrintsAreLabelledAndLevelled) {
    logger.capturePrints();
    // The three prints cover a known tag with a failure word, an unknown tag that falls back to
    // "app", and a known tag without a failure word.
    runtime::debugPrint("[Update] check failed: 404");
    runtime::debugPrint("[Mystery] all good");
    runtime::debugPrint("[LF] idle <5 latin>");
    EXPECT_THAT(seen(logger.store().entries()),
                ElementsAre(Seen{"update", AppLogLevel::warning, "[Update] check failed: 404"},
                            Seen{"app", AppLogLevel::info, "[Mystery] all good"},
                            Seen{"fixer", AppLogLevel::info, "[LF] idle <5 latin>"}));
    // The warning went to the file at once; the rest waits for the timer.
    EXPECT_EQ(journal(), LogLineFormat::format(logger.store().entries()[0]) + "\n");
    // The two info lines are written once the 500 ms delay has passed; together with the warning
    // that makes three lines.
    loop.advance(500);
    const std::string written = journal();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3);
    EXPECT_THAT(console.lines(),
                ElementsAre("[Update] check failed: 404", "[Mystery] all good", "[LF] idle <5 latin>"));
}

TEST_F(AppLoggerTest, WhileDisabledOnlyTheConsoleSeesPrints) {
    logger.capturePrints();
    std::vector<std::string> callbacks;
    logger.setEntryCallback([&](const LogEntry& e) { callbacks.push_back(e.message()); });
    logger.setEnabled(false);
    runtime::debugPrint("[X] printed while off");
    logger.add(LogEntry(kNow, AppLogLevel::error, "app", "added while off"));
    logger.log("logged while off");
    // This goes well past the 500 ms write delay, so an empty journal means that nothing was
    // queued, not that it is still waiting.
    loop.advance(1000);
    EXPECT_THAT(logger.store().entries(), IsEmpty());
    EXPECT_EQ(journal(), "");
    EXPECT_THAT(console.lines(), ElementsAre("[X] printed while off"));
    // The callback sees what is added, not what is printed.
    EXPECT_THAT(callbacks, ElementsAre("added while off", "logged while off"));
}

TEST_F(AppLoggerTest, LogAndErrorMakeTheirEntries) {
    logger.log("hello");
    logger.error("update", "install failed", "exit code 5", "#0 run");
    auto entries = logger.store().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], LogEntry(kNow, AppLogLevel::info, "log", "hello"));
    EXPECT_EQ(entries[1],
              LogEntry(kNow, AppLogLevel::error, "update", "install failed", "exit code 5", "#0 run"));
    // The loop was not advanced: the error is written at once and takes the waiting info line with
    // it, in order.
    EXPECT_EQ(journal(), LogLineFormat::format(entries[0]) + "\n" + LogLineFormat::format(entries[1]) + "\n");
}

TEST_F(AppLoggerTest, ReplayFillsTheStoreWithoutWritingAgain) {
    const std::string persisted =
        LogLineFormat::format(LogEntry(kNow, AppLogLevel::info, "app", "old one")) + "\n" +
        LogLineFormat::format(LogEntry(kNow, AppLogLevel::error, "fixer", "old two")) + "\n";
    folder.write("vantor.log", persisted);
    int notified = 0;
    logger.store().addListener([&] { ++notified; });
    EXPECT_EQ(logger.replayPersisted(), 2u);
    EXPECT_EQ(notified, 1);  // one bulk add
    // If the replay had put its entries in the write buffer, this flush would append them and the
    // file would change.
    logger.flush();
    EXPECT_EQ(journal(), persisted);
    logger.log("new");
    logger.flush();
    EXPECT_EQ(journal(),
              persisted + LogLineFormat::format(LogEntry(kNow, AppLogLevel::info, "log", "new")) + "\n");
}

TEST_F(AppLoggerTest, EnabledIsRestoredAndPersisted) {
    PrefsStore prefs(folder.path() / "preferences.json");
    // With nothing stored the call returns false and the logger stays on.
    EXPECT_FALSE(logger.restoreEnabled(prefs));
    EXPECT_TRUE(logger.enabled().value());  // absent means on
    logger.setEnabled(false);
    // setEnabled is given no store, so the value goes to the one passed to restoreEnabled earlier.
    // A new PrefsStore on the same path sees it, which shows that it reached the file.
    EXPECT_EQ(PrefsStore(folder.path() / "preferences.json").getBool(AppLogger::kEnabledKey), false);

    // A second logger stands for the next start of the program: it takes its state from the stored
    // value alone.
    AppLogger second(loop, [this] { return folder.path(); });
    PrefsStore reopened(folder.path() / "preferences.json");
    second.restoreEnabled(reopened);
    EXPECT_FALSE(second.enabled().value());
}

TEST_F(AppLoggerTest, ClearEmptiesStoreAndFile) {
    logger.error("app", "x");
    EXPECT_TRUE(logger.clear());
    EXPECT_THAT(logger.store().entries(), IsEmpty());
    // Clearing removes the file instead of leaving an empty one, and the path is still reported
    // afterwards.
    EXPECT_FALSE(folder.exists("vantor.log"));
    EXPECT_EQ(logger.filePath(), folder.path() / "vantor.log");
}

TEST_F(AppLoggerTest, PrintsFromAnotherThreadAreJournalledOnTheLoop) {
    logger.capturePrints();
    std::thread worker([] { runtime::debugPrint("[Native] from the worker"); });
    // After the join the print has surely happened, so the empty store shows that the entry waits
    // for the loop and not for a slow thread.
    worker.join();
    EXPECT_THAT(logger.store().entries(), IsEmpty());
    loop.runUntilIdle();
    EXPECT_THAT(seen(logger.store().entries()),
                ElementsAre(Seen{"native", AppLogLevel::info, "[Native] from the worker"}));
}

TEST_F(AppLoggerTest, TheConsoleGetsItsSinkBackWhenTheLoggerGoes) {
    {
        // The inner scope ends the logger's life while the console capture goes on.
        AppLogger shortLived(loop, [this] { return folder.path(); });
        shortLived.capturePrints();
        runtime::debugPrint("[A] during");
    }
    // The logger is gone by now; the line must still arrive, and only once.
    runtime::debugPrint("[A] after");
    EXPECT_THAT(console.lines(), ElementsAre("[A] during", "[A] after"));
}

}  // namespace
}  // namespace vantor
