/*
 * Checks when the sink writes its buffered lines and how it reads a journal back. The writing
 * tests append entries on a manual loop and compare the file with lineOf byte for byte, so both
 * the moment and the content are exact. The replay tests put a file in place first and then look
 * at what replayTail returns and whether it changed the file.
 */
#include "app_log_kit/log_file_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_log_kit/log_line_format.h"
#include "runtime/manual_loop.h"
#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;

// The time is fixed, so an appended entry and the line that lineOf expects for it come out the
// same.
LogEntry entry(std::string message, AppLogLevel level = AppLogLevel::info) {
    return LogEntry(LogTime{2026, 1, 2, 3, 4, 5, 6}, level, "app", std::move(message));
}

// The format gives a line without its line feed, so it is added here.
std::string lineOf(const std::string& message, AppLogLevel level = AppLogLevel::info) {
    return LogLineFormat::format(entry(message, level)) + "\n";
}

std::vector<std::string> messages(const std::vector<LogEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.message());
    return out;
}

class LogFileSinkTest : public ::testing::Test {
protected:
    std::string journal() const { return folder.read("logs/vantor.log"); }

    testing::TempFolder folder;
    runtime::ManualLoop loop;
    // Declared last and so destroyed first: the final write in its destructor still finds the loop
    // and the folder.
    LogFileSink sink{loop, [this] { return folder.path() / "logs"; }};
};

TEST_F(LogFileSinkTest, InfoLinesWaitForTheTimer) {
    sink.append(entry("one"));
    loop.advance(300);
    sink.append(entry("two"));  // joins the running timer, does not restart it
    // 300 + 199 = 499 ms since the first line, one short of the delay. Had the second line
    // restarted the timer, the next millisecond would not bring the write.
    loop.advance(199);
    EXPECT_EQ(journal(), "");
    loop.advance(1);
    EXPECT_EQ(journal(), lineOf("one") + lineOf("two"));
    // The timer runs once and is not set again while the buffer is empty.
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(LogFileSinkTest, WarningsAndErrorsAreWrittenAtOnceWithWhatWasBuffered) {
    for (AppLogLevel level : {AppLogLevel::warning, AppLogLevel::error}) {
        sink.append(entry("before"));
        sink.append(entry("bad", level));
        EXPECT_EQ(journal(), lineOf("before") + lineOf("bad", level));
        EXPECT_EQ(loop.pendingCount(), 0u);  // the timer was cancelled
        // The second pass needs an empty journal, or its expected text would also have to hold the
        // lines of the first.
        ASSERT_TRUE(sink.clear());
    }
}

TEST_F(LogFileSinkTest, ABigBufferIsWrittenWithoutWaiting) {
    // One such line stays below the limit of 65535 characters; two make more than 80000.
    const std::string big(40000, 'x');
    sink.append(entry(big));
    EXPECT_EQ(journal(), "");
    sink.append(entry(big));  // now beyond 65535 characters
    EXPECT_EQ(journal(), lineOf(big) + lineOf(big));
}

TEST_F(LogFileSinkTest, ClearDropsTheBufferAndTheFile) {
    sink.append(entry("written", AppLogLevel::error));
    sink.append(entry("buffered"));
    EXPECT_TRUE(sink.clear());
    // A timer or buffer that outlived the clear would bring the file back here.
    loop.advance(1000);
    EXPECT_FALSE(folder.exists("logs/vantor.log"));
    EXPECT_TRUE(sink.clear());  // nothing there is still "gone"
    sink.append(entry("after", AppLogLevel::error));
    EXPECT_EQ(journal(), lineOf("after", AppLogLevel::error));
}

TEST_F(LogFileSinkTest, FilePathFlushesFirst) {
    sink.append(entry("pending"));
    // The loop is not advanced, so it is asking for the path that writes the waiting line; whoever
    // opens the file finds it complete.
    EXPECT_EQ(sink.filePath(), folder.path() / "logs" / "vantor.log");
    EXPECT_EQ(journal(), lineOf("pending"));
}

TEST_F(LogFileSinkTest, DestructionWritesWhatIsBuffered) {
    {
        LogFileSink shortLived(loop, [this] { return folder.path(); });
        // An info line alone would wait for the timer, so only the destructor can write it before
        // the block is left.
        shortLived.append(entry("last words"));
    }
    EXPECT_EQ(folder.read("vantor.log"), lineOf("last words"));
    loop.advance(1000);  // the cancelled timer does not touch the dead sink
}

TEST(LogFileSinkWithoutFolder, WritesNothingAndClearFails) {
    runtime::ManualLoop loop;
    int asked = 0;
    // Counts how often it is asked, to show that a missing folder is remembered too and not looked
    // up again for each call.
    LogFileSink sink(loop, [&]() -> std::optional<std::filesystem::path> {
        ++asked;
        return std::nullopt;
    });
    // An error asks for an immediate write and the info line for a delayed one; without a folder
    // both come to nothing and neither fails loudly.
    sink.append(entry("x", AppLogLevel::error));
    sink.append(entry("y"));
    loop.advance(1000);
    EXPECT_FALSE(sink.clear());
    EXPECT_FALSE(sink.filePath());
    EXPECT_TRUE(sink.replayTail().empty());
    EXPECT_EQ(asked, 1);  // resolved once per sink
}

TEST_F(LogFileSinkTest, ReplaySkipsWhatIsNotAnEntry) {
    // Skipped are an empty line, one of blanks, one without tabs and one with only three fields.
    // The last line is a valid entry whose carriage return is removed.
    folder.write("logs/vantor.log", lineOf("first") + "\n   \n" + "garbage line\n" +
                                        "2026-01-02T03:04:05\tinfo\tapp\n" + lineOf("multi\nline\twith tab") +
                                        "2026-01-02T03:04:05\tinfo\tapp\tcrlf\r\n");
    EXPECT_THAT(messages(sink.replayTail()), ElementsAre("first", "multi\nline\twith tab", "crlf"));
}

TEST_F(LogFileSinkTest, AMidSizeJournalIsReadFromItsLastMebibyteAndLeftAlone) {
    // At 3 MiB the file is larger than the part that is read but still small enough not to be cut.
    std::string content;
    int n = 0;
    while (content.size() < 3 * 1024 * 1024) content += lineOf("line " + std::to_string(n++));
    folder.write("logs/vantor.log", content);
    auto entries = sink.replayTail();
    // A line here takes under 50 bytes, so the last mebibyte holds over 20000 of them; only the
    // newest kReplayLines come back.
    ASSERT_EQ(entries.size(), LogFileSink::kReplayLines);
    EXPECT_EQ(entries.back().message(), "line " + std::to_string(n - 1));
    EXPECT_EQ(journal(), content);
}

TEST_F(LogFileSinkTest, AHugeJournalIsCutBackToItsLastThousandLines) {
    std::string content;
    int n = 0;
    while (content.size() < 6 * 1024 * 1024) content += lineOf("line " + std::to_string(n++));
    folder.write("logs/vantor.log", content);
    auto entries = sink.replayTail();
    ASSERT_EQ(entries.size(), LogFileSink::kReplayLines);
    EXPECT_EQ(entries.front().message(), "line " + std::to_string(n - 1000));
    std::string expected;
    for (int i = n - 1000; i < n; ++i) expected += lineOf("line " + std::to_string(i));
    // The shortened file holds exactly the entries that were returned, in the same order and
    // format.
    EXPECT_EQ(journal(), expected);
}

TEST_F(LogFileSinkTest, TheCutLineOfATailReadIsDropped) {
    // One huge line straddles the 1 MiB boundary; only whole lines after it come back.
    std::string content = lineOf("head") + lineOf(std::string(2 * 1024 * 1024, 'y')) + lineOf("tail");
    folder.write("logs/vantor.log", content);
    // "head" lies before the part that is read, and the long line is only partly inside it.
    EXPECT_THAT(messages(sink.replayTail()), ElementsAre("tail"));
}

TEST_F(LogFileSinkTest, DamagedBytesDoNotStopTheReplay) {
    // The bytes FF and FE never occur in UTF-8. Each is replaced by U+FFFD, which takes the three
    // bytes EF BF BD, and the rest of the line is kept.
    folder.write("logs/vantor.log", lineOf("bad \xff\xfe bytes") + lineOf("good"));
    EXPECT_THAT(messages(sink.replayTail()), ElementsAre("bad \xEF\xBF\xBD\xEF\xBF\xBD bytes", "good"));
}

}  // namespace
}  // namespace vantor
