// The screens' Qt-free decisions.

#include <gtest/gtest.h>

#include "runtime/manual_loop.h"
#include "vantor/ui/model/behavior_rows.h"
#include "vantor/ui/model/burst_refresh.h"
#include "vantor/ui/model/language_options.h"
#include "vantor/ui/model/list_eviction.h"

namespace vantor::ui {
namespace {

using R = BehaviorRow;

// The three flags stand in the order of visible()'s parameters, followed by the exact rows
// expected.
struct RowsCase {
    bool autoConvert, fixTypos, admin;
    std::vector<BehaviorRow> rows;
};

TEST(BehaviorRows, TypingOnlyRowsFollowAutomaticFixing) {
    // The first two cases keep fixTypos on while automatic fixing is off, to show that it adds no
    // row by itself. The last two differ in fixTypos alone, which decides typoCodeApps.
    const RowsCase cases[] = {
        {false, true, false, {R::launchAtStartup, R::autoConvertTyping, R::hudToggle}},
        {false, true, true, {R::launchAtStartup, R::adminWindows, R::autoConvertTyping, R::hudToggle}},
        {true,
         true,
         false,
         {R::launchAtStartup, R::autoConvertTyping, R::autoConvertEager, R::fixTypos, R::typoCodeApps,
          R::excludedApps, R::hudToggle}},
        {true,
         false,
         false,
         {R::launchAtStartup, R::autoConvertTyping, R::autoConvertEager, R::fixTypos, R::excludedApps,
          R::hudToggle}},
    };
    // The flags are streamed one after another, so a failure of the second case prints 011.
    for (const RowsCase& c : cases)
        EXPECT_EQ(BehaviorRows::visible(c.autoConvert, c.fixTypos, c.admin), c.rows)
            << c.autoConvert << c.fixTypos << c.admin;
    EXPECT_TRUE(BehaviorRows::explainsAfter(true));
    EXPECT_FALSE(BehaviorRows::explainsAfter(false));
}

TEST(LanguageOptions, SystemComesFirstAndStoresNothing) {
    const auto options = LanguageOptions::all("System");
    // Thirteen languages plus the "System" entry; the assertion also guards the indexing below.
    ASSERT_EQ(options.size(), 14u);
    EXPECT_EQ(options[0], (LanguageOption{"System", std::nullopt}));
    EXPECT_EQ(options[2].code, "ru");
    // No stored code matches the first option, whose code is empty as well.
    EXPECT_EQ(LanguageOptions::current(std::nullopt, "System"), "System");
    EXPECT_EQ(LanguageOptions::current("ar", "System"), "العربية");
    EXPECT_EQ(LanguageOptions::current("xx", "System"), "System") << "an unknown code reads as System";
}

// `before` and `after` are the list's keys around one addition, oldest first.
struct EvictionCase {
    const char* name;
    std::vector<std::u16string> before, after;
    std::optional<std::u16string> evicted;
};

TEST(ListEviction, NamesTheEntryAnAdditionPushedOut) {
    // The first two cases lose no key, so nothing is reported even when the order changes. In the
    // third "d" arrives, "a" is gone, and "a" is the answer.
    const EvictionCase cases[] = {
        {"plain addition", {u"a", u"b"}, {u"a", u"b", u"c"}, std::nullopt},
        {"moving an entry to the end", {u"a", u"b"}, {u"b", u"a"}, std::nullopt},
        {"the oldest made room", {u"a", u"b", u"c"}, {u"b", u"c", u"d"}, u"a"},
        {"first addition", {}, {u"a"}, std::nullopt},
    };
    for (const EvictionCase& c : cases)
        EXPECT_EQ(ListEviction::evicted(c.before, c.after), c.evicted) << c.name;
}

TEST(BurstRefresh, ABurstCostsOneRefreshAndALaterChangeAnother) {
    runtime::ManualLoop loop;
    int refreshed = 0;
    // The manual loop's clock moves only through advance(), so the 250 ms delay costs no real
    // waiting.
    BurstRefresh refresh(loop, 250, [&] { ++refreshed; });
    // The calls come at 0, 2, up to 198 ms, all before the timer armed by the first one is due at
    // 250 ms.
    for (int i = 0; i < 100; ++i) {
        refresh.changed();
        loop.advance(2);
    }
    // Moves the clock from 200 to 450 ms, past the due time; a count of 1 shows that the other 99
    // calls armed nothing extra.
    loop.advance(250);
    EXPECT_EQ(refreshed, 1);
    // The fired timer has been cleared, so this change arms a new one with a full delay: nothing
    // at 249 ms, the second refresh at 250 ms.
    refresh.changed();
    loop.advance(249);
    EXPECT_EQ(refreshed, 1);
    loop.advance(1);
    EXPECT_EQ(refreshed, 2);
}

}  // namespace
}  // namespace vantor::ui
