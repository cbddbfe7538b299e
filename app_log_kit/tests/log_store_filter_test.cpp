/*
 * Covers the in-memory store, the filter over its entries and the saving of that filter in the
 * preferences. The store tests look at the capacity and at what listeners and earlier copies see.
 * The filter tests compare the messages that pass, while the preference tests write through one
 * PrefsStore and read through another, so that values have to come from the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_log_kit/log_filter.h"
#include "app_log_kit/log_filter_prefs.h"
#include "app_log_kit/log_store.h"
#include "prefs_kit/prefs_store.h"
#include "test_support/temp_folder.h"

namespace vantor {
namespace {

// The error is a parameter because the filter's query searches it along with the message.
LogEntry entry(std::string message, AppLogLevel level = AppLogLevel::info, std::string label = "app",
               std::optional<std::string> error = std::nullopt) {
    return LogEntry(LogTime{}, level, std::move(label), std::move(message), std::move(error));
}

std::vector<std::string> messages(const std::vector<LogEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.message());
    return out;
}

TEST(LogStore, KeepsTheNewest3000InArrivalOrder) {
    LogStore store;
    // 2990 single adds and a batch of 15 make 3005 entries, five too many, so 0 to 4 drop out and
    // "5" becomes the oldest. The limit is crossed in the middle of the batch.
    for (int i = 0; i < 2990; ++i) store.add(entry(std::to_string(i)));
    std::vector<LogEntry> bulk;
    for (int i = 2990; i < 3005; ++i) bulk.push_back(entry(std::to_string(i)));
    store.addAll(bulk);
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), LogStore::kCapacity);
    EXPECT_EQ(entries.front().message(), "5");
    EXPECT_EQ(entries.back().message(), "3004");
}

TEST(LogStore, ListenersHearEveryChangeAndCopiesStayPut) {
    LogStore store;
    std::vector<std::size_t> heard;
    // Reading the size inside the callback shows that the store has already changed when listeners
    // are told.
    auto id = store.addListener([&] { heard.push_back(store.size()); });
    store.add(entry("a"));
    auto snapshot = store.entries();
    store.addAll({entry("b"), entry("c")});
    store.clear();
    // The batch of two is heard once, with the size already at 3, and not as 2 and then 3.
    EXPECT_EQ(heard, (std::vector<std::size_t>{1, 3, 0}));
    EXPECT_THAT(messages(snapshot), ::testing::ElementsAre("a"));
    store.removeListener(id);
    // The listener has been removed, so this add must leave the record at three.
    store.add(entry("d"));
    EXPECT_EQ(heard.size(), 3u);
}

TEST(LogFilter, MatchesLevelLabelAndQuery) {
    const std::vector<LogEntry> entries = {
        entry("[LF] idle", AppLogLevel::info, "fixer"),
        entry("[Update] Check FAILED", AppLogLevel::warning, "update"),
        entry("[Settings] saved", AppLogLevel::info, "app", "Disk Ошибка"),
        entry("boom", AppLogLevel::error, "app"),
    };
    // An unset label or level set does not restrict anything, while an empty set, as in the last
    // case, lets nothing through. Conditions that are set must all hold. The query ignores case,
    // in Cyrillic text too.
    const struct {
        LogFilter filter;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"[LF] idle", "[Update] Check FAILED", "[Settings] saved", "boom"}},
        {{std::set<std::string>{"app"}, {}, {}, ""}, {"[Settings] saved", "boom"}},
        {{{}, std::set{AppLogLevel::warning, AppLogLevel::error}, {}, ""}, {"[Update] Check FAILED", "boom"}},
        {{{}, {}, {}, "failed"}, {"[Update] Check FAILED"}},
        {{{}, {}, {}, "ошибка"}, {"[Settings] saved"}},  // the error is part of the full text
        {{std::set<std::string>{"app"}, std::set{AppLogLevel::info}, {}, "SAVED"}, {"[Settings] saved"}},
        {{std::set<std::string>{}, {}, {}, ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(messages(c.filter.apply(entries)), c.expected) << c.filter.query;
}

class LogFilterPrefsTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    PrefsStore prefs{folder.path() / "preferences.json"};
    // Members are built in this order: the store needs the folder's path, and this one needs the
    // store.
    LogFilterPrefs filterPrefs{prefs};
};

TEST_F(LogFilterPrefsTest, SavedFilterComesBackWithoutItsQuery) {
    LogFilter filter{
        std::set<std::string>{"fixer", "update"}, std::set{AppLogLevel::error}, {}, "secret query"};
    ASSERT_TRUE(filterPrefs.save(filter, false));
    // A second store on the same path knows only what was saved to the file.
    PrefsStore reopened(folder.path() / "preferences.json");
    auto loaded = LogFilterPrefs(reopened).load();
    ASSERT_TRUE(loaded);
    // The query is not saved, so it is removed from the expected filter; everything else must come
    // back equal.
    filter.query.clear();
    EXPECT_EQ(*loaded, (SavedLogFilter{filter, false}));

    // Without restrictions the sets are stored as null, which keeps "no restriction" apart from an
    // empty set.
    ASSERT_TRUE(filterPrefs.save(LogFilter{}, true));
    EXPECT_EQ(filterPrefs.load(), (SavedLogFilter{LogFilter{}, true}));
    EXPECT_EQ(*prefs.getString(LogFilterPrefs::kKey),
              R"({"labels":null,"levels":null,"newestFirst":true,"presets":[]})");
}

TEST_F(LogFilterPrefsTest, ReadsStoredTextLeniently) {
    EXPECT_FALSE(filterPrefs.load());  // absent
    // Text that is not a JSON object gives nothing at all. An object is read field by field:
    // unknown level names and elements of the wrong type are left out, and a newestFirst that is
    // not a boolean reads as true. "loud" is dropped here, while parseLevelLeniently turns an
    // unknown name into info.
    const struct {
        const char* text;
        std::optional<SavedLogFilter> expected;
    } cases[] = {
        {"not json", std::nullopt},
        {"[1,2]", std::nullopt},
        {"\"text\"", std::nullopt},
        {"{}", SavedLogFilter{}},
        {R"({"levels":["error","loud",3],"newestFirst":false})",
         SavedLogFilter{{std::nullopt, std::set{AppLogLevel::error}, {}, ""}, false}},
        {R"({"labels":["app",1],"newestFirst":"no"})",
         SavedLogFilter{{std::set<std::string>{"app"}, std::nullopt, {}, ""}, true}},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same key, so the cases do not affect each other.
        prefs.setString(LogFilterPrefs::kKey, c.text);
        EXPECT_EQ(filterPrefs.load(), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace vantor
