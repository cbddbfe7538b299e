#include "vantor/services/app_log/app_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "app_log_kit/journal_folder.h"
#include "app_log_kit/tests/seen_entries.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "prefs_kit/prefs_store.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/utf.h"
#include "test_support/temp_folder.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr LogTime kNow{2026, 12, 14, 6, 50, 0, 123456};
const std::string kSessionStart = "[AppLog] session start 2026-12-14T06:50:00.123456";

// Lines of an earlier session, in the current format.
const std::string kEarlierLines =
    "2026-12-13T08:00:00.000000\tinfo\tfixer\t[LF] idle <5 latin>\n"
    "2026-12-13T08:00:01.000000\twarning\tupdate\t[Update] check failed\\nstatus 404\n"
    "not a date\tinfo\tapp\tskipped\n"
    "2026-12-13T08:00:02.000000\tinfo\tapp\n"
    "\n"
    "2026-12-13T08:00:03.000000\tdebug\tnative\t[Hud] shown\n";

using testing::Seen;
using testing::seen;

class FakeOpener : public FolderOpener {
public:
    bool reveal(const fs::path& folder) override {
        revealed.push_back(folder);
        if (onReveal) onReveal();
        return answer;
    }
    std::vector<fs::path> revealed;
    std::function<void()> onReveal;
    bool answer = true;
};

class AppLogTest : public ::testing::Test {
protected:
    AppLog& makeLog() {
        AppLog::Dependencies deps;
        deps.resolveFolder = [this]() -> std::optional<fs::path> { return folder; };
        deps.openPrefs = [this] {
            if (prefsError) throw std::runtime_error(*prefsError);
            return std::make_shared<PrefsStore>(prefsFile);
        };
        deps.clock = [this] {
            if (clockBroken) throw std::runtime_error("clock unavailable");
            return kNow;
        };
        deps.opener = opener;
        log.emplace(loop, std::move(deps));
        return *log;
    }
    fs::path journalFile() const { return *folder / "vantor.log"; }
    std::string journal() const { return testing::readBytes(journalFile()); }
    void writeJournalFile(const std::string& name, const std::string& bytes) const {
        testing::writeBytes(*folder / name, bytes);
    }
    void markPurged() const { writeJournalFile(std::string(JournalFolder::kMarkerName), ""); }

    testing::TempFolder temp;
    std::optional<fs::path> folder = temp.path() / "logs";
    fs::path prefsFile = temp.path() / "preferences.json";
    std::optional<std::string> prefsError;
    bool clockBroken = false;
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    runtime::ManualLoop loop;
    runtime::DebugPrintCapture console;  // stands for the console: the sink before the journal's
    std::optional<AppLog> log;           // after the console, so it lets go of the print sink first
};

TEST_F(AppLogTest, FirstStartPurgesOldEraJournalsBeforeAnythingIsReadBack) {
    writeJournalFile("vantor.log", kEarlierLines);
    writeJournalFile("vantor.log.1", "older\n");
    writeJournalFile("vantor_host_capture.log", "host\n");
    writeJournalFile("notes.txt", "kept\n");

    ASSERT_TRUE(makeLog().init());

    EXPECT_TRUE(fs::exists(*folder / JournalFolder::kMarkerName));
    EXPECT_FALSE(fs::exists(*folder / "vantor.log.1"));
    EXPECT_FALSE(fs::exists(*folder / "vantor_host_capture.log"));
    EXPECT_EQ(testing::readBytes(*folder / "notes.txt"), "kept\n");
    // Nothing of the purged journal came back; the new one starts with this session.
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart}));
    log->logger().flush();
    EXPECT_EQ(journal(), "2026-12-14T06:50:00.123456\tinfo\tapp\t" + kSessionStart + "\n");
    EXPECT_THAT(console.lines(), ElementsAre(kSessionStart));
}

TEST_F(AppLogTest, LaterStartReplaysTheTailWithoutWritingItAgain) {
    markPurged();
    writeJournalFile("vantor.log", kEarlierLines);
    writeJournalFile("vantor_host_capture.log", "host\n");

    ASSERT_TRUE(makeLog().init());

    EXPECT_TRUE(fs::exists(*folder / "vantor_host_capture.log"));
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"fixer", AppLogLevel::info, "[LF] idle <5 latin>"},
                            Seen{"update", AppLogLevel::warning, "[Update] check failed\nstatus 404"},
                            Seen{"native", AppLogLevel::debug, "[Hud] shown"},
                            Seen{"app", AppLogLevel::info, kSessionStart}));
    log->logger().flush();
    EXPECT_EQ(journal(), kEarlierLines + "2026-12-14T06:50:00.123456\tinfo\tapp\t" + kSessionStart + "\n");
}

TEST_F(AppLogTest, JournalOfTheOlderFormatIsRetiredBeforeReplay) {
    markPurged();
    const std::string legacy = "[LF] | 10:11:12 5ms | idle\n[LF] | 10:11:13 6ms | idle\n";
    writeJournalFile("vantor.log", legacy);
    writeJournalFile("vantor.log.1", "retired long ago\n");

    ASSERT_TRUE(makeLog().init());

    EXPECT_EQ(testing::readBytes(*folder / "vantor.log.1"), legacy);
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart}));
    log->logger().flush();
    EXPECT_EQ(journal(), "2026-12-14T06:50:00.123456\tinfo\tapp\t" + kSessionStart + "\n");
}

TEST_F(AppLogTest, EnabledIsRestoredFromThePreferencesFile) {
    struct Case {
        std::string prefs;
        bool enabled;
    };
    const Case cases[] = {
        {R"({"vantor.app_log_kit.enabled": false})", false},
        {R"({"vantor.app_log_kit.enabled": true})", true},
        {R"({})", true},
        {R"({"vantor.app_log_kit.enabled": "no"})", true},
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs);
        log.reset();
        console.clear();
        fs::remove_all(*folder);
        testing::writeBytes(prefsFile, c.prefs);

        ASSERT_TRUE(makeLog().init());
        log->logger().flush();

        EXPECT_EQ(log->logger().enabled().value(), c.enabled);
        // The console always shows the line; the journal only keeps it when enabled.
        EXPECT_THAT(console.lines(), ElementsAre(kSessionStart));
        if (c.enabled) {
            EXPECT_THAT(seen(log->logger().store().entries()),
                        ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart}));
            EXPECT_THAT(journal(), HasSubstr(kSessionStart));
        } else {
            EXPECT_THAT(log->logger().store().entries(), IsEmpty());
            EXPECT_FALSE(fs::exists(journalFile()));
        }
    }
}

TEST_F(AppLogTest, ChangingEnabledLaterIsWrittenToThePreferencesFile) {
    ASSERT_TRUE(makeLog().init());
    log->logger().setEnabled(false);
    EXPECT_EQ(PrefsStore(prefsFile).getBool(AppLogger::kEnabledKey), false);
}

TEST_F(AppLogTest, SecondInitDoesNothing) {
    ASSERT_TRUE(makeLog().init());
    EXPECT_TRUE(log->init());
    runtime::debugPrint("[Settings] loaded");

    // One capture only: the line is journalled and shown once.
    EXPECT_THAT(console.lines(), ElementsAre(kSessionStart, "[Settings] loaded"));
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart},
                            Seen{"app", AppLogLevel::info, "[Settings] loaded"}));
}

TEST_F(AppLogTest, OnlyOneJournalOfTheProcessRuns) {
    ASSERT_TRUE(makeLog().init());
    AppLog other(loop, {.resolveFolder = [this] { return folder; },
                        .openPrefs = [this] { return std::make_shared<PrefsStore>(prefsFile); },
                        .clock = [] { return kNow; },
                        .opener = opener});
    EXPECT_FALSE(other.init());
    runtime::debugPrint("[Settings] loaded");
    EXPECT_THAT(other.logger().store().entries(), IsEmpty());
    EXPECT_THAT(console.lines(), ElementsAre(kSessionStart, "[Settings] loaded"));
}

TEST_F(AppLogTest, PrintsAreJournalledWithLabelAndLevel) {
    ASSERT_TRUE(makeLog().init());
    log->logger().flush();
    const std::string afterStart = journal();

    runtime::debugPrint("[Update] download failed");
    // A warning is on disk at once, before any timer.
    EXPECT_EQ(journal(),
              afterStart + "2026-12-14T06:50:00.123456\twarning\tupdate\t[Update] download failed\n");
    runtime::debugPrint("[Mystery] all good");
    EXPECT_THAT(seen(log->logger().store().entries()).back(),
                (Seen{"app", AppLogLevel::info, "[Mystery] all good"}));
    loop.advance(500);
    EXPECT_THAT(journal(), HasSubstr("\tinfo\tapp\t[Mystery] all good\n"));
}

// A typing session traced the way the fixer traces (shapes and rule names) leaves no typed or
// corrected word in the journal, on disk or in memory.
TEST_F(AppLogTest, TypingSessionLeavesOnlyShapesInTheJournal) {
    ASSERT_TRUE(makeLog().init());
    const KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session(converter, lexicon);
    TypedTextReplay replay(session, [](const TypedTextReplay::WordReport& report) {
        runtime::debugPrint("[LF] word end " + report.shape + " rule " + std::string(ruleName(report.rule)) +
                            (report.converted ? " converted" : " kept"));
    });
    std::u16string out;
    replay.feed(u"ghbdtn vbh hello world\n\nrfr ltkf password123 секрет\n", out);
    replay.finish(out);
    ASSERT_THAT(runtime::utf16ToUtf8(out), HasSubstr("привет"));  // conversions did happen

    log->logger().flush();
    std::string everything = journal();
    for (const LogEntry& entry : log->logger().store().entries()) everything += entry.fullText() + "\n";
    EXPECT_THAT(everything, HasSubstr("[LF] word end <6 latin> rule"));
    for (std::string word : {"ghbdtn", "vbh", "hello", "world", "rfr", "ltkf", "password", "привет", "мир",
                             "как", "дела", "секрет"})
        EXPECT_THAT(everything, Not(HasSubstr(word))) << "a journal line holds a typed word";
}

TEST_F(AppLogTest, UnusableFolderAndPreferencesAreReportedAndInitGoesOn) {
    // A file where the folder should be: nothing can be created or written there.
    testing::writeBytes(temp.path() / "blocked", "a file\n");
    folder = temp.path() / "blocked" / "logs";
    prefsError = "preferences locked";

    ASSERT_TRUE(makeLog().init());

    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kSessionStart);
    EXPECT_EQ(lines[1], "[AppLog] error: settings not readable: preferences locked");
    EXPECT_THAT(lines[2],
                HasSubstr("[AppLog] error: old journal not removed: cannot create the journal folder"));
    // The error lines are journal entries too, kept in memory when the file cannot be written.
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart},
                            Seen{"app", AppLogLevel::warning, lines[1]},
                            Seen{"app", AppLogLevel::warning, lines[2]}));
    EXPECT_TRUE(log->logger().enabled().value());
    EXPECT_FALSE(fs::exists(temp.path() / "blocked" / "logs"));
}

TEST_F(AppLogTest, WithoutAFolderTheJournalStaysInMemory) {
    folder.reset();
    ASSERT_TRUE(makeLog().init());
    EXPECT_EQ(log->journalFolder(), std::nullopt);
    EXPECT_THAT(seen(log->logger().store().entries()),
                ElementsAre(Seen{"app", AppLogLevel::info, kSessionStart}));
    EXPECT_EQ(log->logger().filePath(), std::nullopt);
    EXPECT_FALSE(log->openFolder());
    EXPECT_THAT(opener->revealed, IsEmpty());
}

TEST_F(AppLogTest, UnexpectedFailureLeavesTheAppWithoutAJournal) {
    clockBroken = true;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(makeLog().init());
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(stderrText, HasSubstr("[AppLog] init failed: clock unavailable"));
    EXPECT_FALSE(log->running());

    // Prints reach the console as before and nothing else; a later journal may start.
    runtime::debugPrint("[Settings] loaded");
    EXPECT_THAT(console.lines(), ElementsAre("[Settings] loaded"));
    EXPECT_THAT(log->logger().store().entries(), IsEmpty());
    log.reset();
    clockBroken = false;
    EXPECT_TRUE(makeLog().init());
}

TEST_F(AppLogTest, OpenFolderRevealsTheFolderAsOneArgumentAfterFlushing) {
    const fs::path awkward[] = {
        temp.path() / "my logs",
        temp.path() / "logs; rm -rf ~ && echo $(id) `id` | cat > x 'q' \"d\" *",
        temp.path() / "-n journal",
    };
    for (const fs::path& path : awkward) {
        SCOPED_TRACE(path.string());
        std::error_code refused;  // Windows allows no quotes, asterisks or pipes in names
        if (!fs::create_directories(path, refused) && refused) continue;
        fs::remove(path);
        log.reset();
        opener->revealed.clear();
        folder = path;
        makeLog();
        ASSERT_TRUE(log->init());
        std::string onDiskWhenRevealed;
        opener->onReveal = [&] { onDiskWhenRevealed = journal(); };

        EXPECT_TRUE(log->openFolder());

        EXPECT_THAT(opener->revealed, ElementsAre(path));
        EXPECT_THAT(onDiskWhenRevealed, HasSubstr(kSessionStart));
    }
}

TEST_F(AppLogTest, OpenFolderBeforeInitCreatesTheFolderAndReportsTheOpenersAnswer) {
    opener->answer = false;
    makeLog();
    EXPECT_FALSE(log->openFolder());
    EXPECT_TRUE(fs::is_directory(*folder));
    EXPECT_THAT(opener->revealed, ElementsAre(*folder));
}

TEST_F(AppLogTest, CrashIsJournalledBeforeTheProcessEnds) {
#ifdef _WIN32
    GTEST_SKIP() << "a death test runs in a new process here, which has a folder of its own";
#endif
    markPurged();
    GTEST_FLAG_SET(death_test_style, "fast");  // the child keeps this fixture's folder
    EXPECT_DEATH(
        {
            makeLog().init();
            runtime::debugPrint("[LF] idle <5 latin>");  // buffered, must not be lost either
            std::thread([] { throw std::runtime_error("index 7 out of range"); }).join();
        },
        "");
    EXPECT_EQ(journal(), "2026-12-14T06:50:00.123456\tinfo\tapp\t" + kSessionStart + "\n" +
                             "2026-12-14T06:50:00.123456\tinfo\tfixer\t[LF] idle <5 latin>\n" +
                             "2026-12-14T06:50:00.123456\terror\tapp\t[AppLog] Uncaught: std::runtime_error: "
                             "index 7 out of range\n");
}

}  // namespace
}  // namespace vantor
