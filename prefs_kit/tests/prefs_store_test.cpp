/*
 * Runs PrefsStore against real files in temporary folders. Most tests write through one store and
 * then read the result back, either with a second store, which sees only what reached the disk, or
 * as raw JSON, which also shows the prefixed member names. Others start from prepared bytes:
 * foreign members, wrong types or damaged content. The rest cover failing writes, a store without
 * a file, and two threads writing at once.
 */
#include "prefs_kit/prefs_store.h"

#include <gtest/gtest.h>

#include <thread>

#include "runtime/atomic_file.h"
#include "test_support/temp_folder.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// This parse throws on bad JSON, so a damaged file fails the test instead of passing as an empty
// one.
nlohmann::json fileJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(readBytes(path));
}

TEST(PrefsStore, ValuesSurviveReopeningUnderPrefixedNames) {
    TempFolder folder;
    const auto file = folder / "sub" / "prefs.json";  // the folder is created on first write
    {
        PrefsStore store(file);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(store.setBool("flag", true));
        // Too large for 32 bits, so a narrowing on the way to the file or back would show.
        EXPECT_TRUE(store.setInt("count", -9'000'000'000));
        EXPECT_TRUE(store.setString("name", "привет\tworld"));
        EXPECT_TRUE(store.setStringList("words", {"a", "", "ß"}));
        EXPECT_TRUE(store.setString("gone", "x"));
        EXPECT_TRUE(store.remove("gone"));
        // Removing a key that never existed still writes the file and reports success.
        EXPECT_TRUE(store.remove("never-there"));
    }
    // Compares the whole file, so a leftover "vantor.gone" or a member without the prefix would
    // fail here.
    const nlohmann::json json = fileJson(file);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"vantor.flag":true,"vantor.count":-9000000000,
        "vantor.name":"привет\tworld","vantor.words":["a","","ß"]})"));

    PrefsStore reopened(file);
    EXPECT_EQ(reopened.getBool("flag"), true);
    EXPECT_EQ(reopened.getInt("count"), -9'000'000'000);
    EXPECT_EQ(reopened.getString("name"), "привет\tworld");
    EXPECT_EQ(reopened.getStringList("words"), (std::vector<std::string>{"a", "", "ß"}));
    EXPECT_FALSE(reopened.contains("gone"));
    // Sorted by name, not in the order of the calls above.
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"count", "flag", "name", "words"}));
}

TEST(PrefsStore, SharedGivesOneStorePerFileWhileItIsHeld) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    auto first = PrefsStore::shared(file);
    // The extra "." disappears when the path is normalised, so this finds the store already open.
    EXPECT_EQ(PrefsStore::shared(folder.path() / "." / "prefs.json"), first);
    EXPECT_NE(PrefsStore::shared(folder / "other.json"), first);
    first->setInt("n", 1);
    std::weak_ptr<PrefsStore> weak = first;
    first.reset();
    // The registry must not count as a holder: dropping the last outside reference destroys the
    // store.
    EXPECT_TRUE(weak.expired());
    // Reopened from the file once nobody holds it.
    EXPECT_EQ(PrefsStore::shared(file)->getInt("n"), 1);
}

TEST(PrefsStore, ByteOrderMarkIsAccepted) {
    TempFolder folder;
    writeBytes(folder / "prefs.json", "\xEF\xBB\xBF{\"vantor.flag\":true}");
    EXPECT_EQ(PrefsStore(folder / "prefs.json").getBool("flag"), true);
}

// Each member holds a value that does not fit the getter asked for it: the text "true" is no
// boolean, 1.5 is no integer, and "big" is 2^64 - 1, beyond int64.
TEST(PrefsStore, WrongJsonTypesReadAsAbsent) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, R"({"vantor.b":"true","vantor.i":1.5,"vantor.s":5,"vantor.l":"x",
        "vantor.big":18446744073709551615,"vantor.n":null,"vantor.o":{"a":1},
        "vantor.mixed":["a",1,null,["b"],"c"]})");
    PrefsStore store(file);
    EXPECT_EQ(store.getBool("b"), std::nullopt);
    EXPECT_EQ(store.getString("b"), "true");
    EXPECT_EQ(store.getInt("i"), std::nullopt);
    EXPECT_EQ(store.getInt("big"), std::nullopt);
    EXPECT_EQ(store.getString("s"), std::nullopt);
    EXPECT_EQ(store.getStringList("l"), std::nullopt);
    EXPECT_EQ(store.getBool("n"), std::nullopt);
    EXPECT_EQ(store.getString("o"), std::nullopt);
    // A null member is present, although the typed getters give nothing for it.
    EXPECT_TRUE(store.contains("n"));
    // Only the strings of a mixed array are kept.
    EXPECT_EQ(store.getStringList("mixed"), (std::vector<std::string>{"a", "c"}));
}

TEST(PrefsStore, ForeignMembersAreKeptButNotExposed) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, R"({"other.key":[1,2],"vantor":"no dot","vantor.":"empty key","vantor.mine":1})");
    PrefsStore store(file);
    // "vantor" lacks the dot and "vantor." has nothing after it, so neither counts as a key of
    // ours.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"mine"});
    // The write replaces the whole file, so the foreign members survive only because the store
    // loaded them along with its own.
    ASSERT_TRUE(store.setInt("mine", 2));
    const nlohmann::json json = fileJson(file);
    EXPECT_EQ(json["other.key"], nlohmann::json::parse("[1,2]"));
    EXPECT_EQ(json["vantor"], "no dot");
    EXPECT_EQ(json["vantor.mine"], 2);
}

struct BadFileCase {
    const char* name;
    // A std::string rather than a C string, because some cases contain NUL bytes.
    std::string bytes;
};

class PrefsStoreBadFile : public ::testing::TestWithParam<BadFileCase> {};

// The final comparison covers the whole file, so nothing of the damaged content may remain after
// the write.
TEST_P(PrefsStoreBadFile, StartsEmptyAndTheNextWriteGivesAGoodFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writeBytes(file, GetParam().bytes);
    PrefsStore store(file);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.getBool("flag"), std::nullopt);
    ASSERT_TRUE(store.setBool("flag", true));
    EXPECT_EQ(fileJson(file), nlohmann::json::parse(R"({"vantor.flag":true})"));
}

// ZeroFilledTail begins with a complete object, so a parser that stopped at the first NUL would
// accept it and report a flag. JsonArray and JsonString are valid JSON but not objects.
// DeepNesting opens 100000 arrays and closes none, which must be rejected without exhausting the
// stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsStoreBadFile,
    ::testing::Values(BadFileCase{"Empty", ""}, BadFileCase{"Truncated", R"({"vantor.flag":tr)"},
                      BadFileCase{"NotUtf8", "{\"vantor.s\":\"\xff\xfe\"}"},
                      BadFileCase{"AllZeros", std::string(4096, '\0')},
                      BadFileCase{"ZeroFilledTail", R"({"vantor.flag":false})" + std::string(64, '\0')},
                      BadFileCase{"JsonArray", R"(["vantor.flag", true])"},
                      BadFileCase{"JsonString", R"("vantor.flag")"},
                      BadFileCase{"DeepNesting", std::string(100000, '[')}),
    [](const auto& info) { return info.param.name; });

TEST(PrefsStore, HugeValuesRoundTrip) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    std::vector<std::string> list;
    for (int i = 0; i < 50'000; ++i) list.push_back("w" + std::to_string(i));
    // 20 MiB of text. Setting it writes the list a second time too, since each change writes the
    // whole object.
    const std::string huge(20 * 1024 * 1024, 'x');
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.setStringList("list", list));
        ASSERT_TRUE(store.setString("huge", huge));
    }
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.getStringList("list"), list);
    EXPECT_EQ(reopened.getString("huge"), huge);
}

TEST(PrefsStore, InvalidUtf8FromACallerIsReplacedNotLost) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    PrefsStore store(file);
    // The literal is split because "\xffb" would be read as one longer hex escape. The store in
    // memory keeps the raw byte; the replacement happens only in the text written to the file.
    ASSERT_TRUE(store.setString("bad",
                                "a\xff"
                                "b"));
    EXPECT_TRUE(store.setBool("after", true));  // the store stays writable
    // The second store reads the file, where the bad byte has become U+FFFD, the three bytes EF BF
    // BD.
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.getString("bad"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(reopened.getBool("after"), true);
}

TEST(PrefsStore, WriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.setString("kept", "old"));
    }
    const std::string before = readBytes(file);
    // What a kill between the flushed temporary write and the rename leaves behind.
    ASSERT_FALSE(runtime::writeFileFlushed(folder / "prefs.json.tmp", R"({"vantor.kept":"new","vantor.x)"));
    // The cut-off text sits in the temporary file only, and opening a store reads just the real
    // one.
    EXPECT_EQ(readBytes(file), before);
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.getString("kept"), "old");
    // The stale temporary file does not get in the way of the next write.
    ASSERT_TRUE(reopened.setString("kept", "newer"));
    EXPECT_EQ(PrefsStore(file).getString("kept"), "newer");
}

// A false result means not on disk, not refused: the new value and the removal both take effect in
// memory.
TEST(PrefsStore, FailedWriteKeepsMemoryAndReportsFailure) {
    TempFolder folder;
    // The file's folder is a plain file: no write can succeed.
    writeBytes(folder / "blocker", "");
    PrefsStore store(folder / "blocker" / "prefs.json");
    EXPECT_FALSE(store.setInt("count", 3));
    EXPECT_EQ(store.getInt("count"), 3);
    EXPECT_FALSE(store.remove("count"));
    EXPECT_FALSE(store.contains("count"));
}

TEST(PrefsStore, WithoutAFilePathEverythingStaysInMemory) {
    TempFolder folder;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());  // a stray relative write would land here
    PrefsStore store{std::filesystem::path()};
    EXPECT_FALSE(store.setString("s", "x"));
    EXPECT_EQ(store.getString("s"), "x");
    // Restored before the check and before the temporary folder goes away, so later tests do not
    // run in a deleted directory.
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Each thread ends by setting its own key to 39, and the last write must carry both. If the text
// were made before waiting for the write lock, a thread holding a=39, b=38 could write after the
// one holding 39 and 39 and put the older b back.
TEST(PrefsStore, ConcurrentWritersLeaveTheNewestMemoryOnDisk) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    PrefsStore store(file);
    // The key is taken by value, so each thread has its own copy, while the store is shared by
    // reference and must outlive both joins.
    auto writer = [&store](std::string key) {
        for (int i = 0; i < 40; ++i) store.setInt(key, i);
    };
    std::thread first(writer, "a");
    std::thread second(writer, "b");
    first.join();
    second.join();
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.getInt("a"), 39);
    EXPECT_EQ(reopened.getInt("b"), 39);
}

}  // namespace
}  // namespace vantor
