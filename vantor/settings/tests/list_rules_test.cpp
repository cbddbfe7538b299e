// The rules of the user's lists: word lists, replacements, excluded apps and their stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "runtime/utf.h"
#include "vantor/settings/excluded_app_list.h"
#include "vantor/settings/list_text.h"
#include "vantor/settings/replacement_list.h"
#include "vantor/settings/word_list.h"

namespace vantor {
namespace {

using runtime::u16;

// The upper bound is left out: numbered(0, 200) gives w0 to w199, which is exactly 200 words.
WordList numbered(int from, int to) {
    WordList list;
    for (int i = from; i < to; ++i) list.push_back(u"w" + u16(std::to_string(i)));
    return list;
}

// The word is lower-cased before it is compared, so TWO finds the stored two, which is taken out
// and put back at the end: один, три, two.
TEST(WordListRules, AddMovesToTheEndLowerCasesAndKeepsTheNewest200) {
    const WordList list{u"один", u"two", u"три"};
    EXPECT_EQ(WordListRules::added(list, u"TWO"), (WordList{u"один", u"три", u"two"}));
    EXPECT_EQ(WordListRules::added(list, u"ОДИН"), (WordList{u"two", u"три", u"один"}));
    // Full Unicode lower-casing: the dotted capital I becomes two code points.
    EXPECT_EQ(WordListRules::added({}, u"İ"), (WordList{u"i\u0307"}));
    // An empty word is refused with nullopt, which a caller can tell apart from a list that was
    // changed.
    EXPECT_EQ(WordListRules::added(list, u""), std::nullopt);

    // w0 to w199 fill the limit exactly. One more word makes 201, and the trim cuts from the
    // front, so w0 goes and w1 becomes the first.
    const WordList full = numbered(0, 200);
    const WordList grown = *WordListRules::added(full, u"new");
    EXPECT_EQ(grown.size(), 200u);
    EXPECT_EQ(grown.front(), u"w1");
    EXPECT_EQ(grown.back(), u"new");
    // Re-adding a present word at the limit drops nothing.
    const WordList moved = *WordListRules::added(full, u"W0");
    // W0 becomes w0 and leaves the front before it is appended, so the size goes 200, 199, 200 and
    // the trim has nothing to cut. w1 is first because w0 moved, not because it was lost.
    EXPECT_EQ(moved.front(), u"w1");
    EXPECT_EQ(moved.back(), u"w0");
    EXPECT_EQ(moved.size(), 200u);
}

TEST(WordListRules, RemoveTakesTheFirstOccurrenceOnly) {
    const WordList list{u"a", u"b", u"a"};
    // A matches the copy at index 0; the one at index 2 stays, so b, a is left.
    EXPECT_EQ(WordListRules::removed(list, u"A"), (WordList{u"b", u"a"}));
    EXPECT_EQ(WordListRules::removed(list, u"c"), std::nullopt);
}

// The straightforward reading of the merge rule, to hold the linear-time version to it.
WordList naiveMerge(WordList list, const WordList& incoming) {
    // Words are applied one at a time in the order given, so a later word ends up closer to the
    // end. Only the incoming word is lower-cased; a stored word is compared as it stands, so a
    // stored W5 is not matched by an incoming W5.
    for (const std::u16string& word : incoming) {
        const std::u16string lower = lowerListText(word);
        if (lower.empty()) continue;
        // std::find stops at the first match, so each incoming word takes away at most one stored
        // copy.
        if (auto it = std::find(list.begin(), list.end(), lower); it != list.end()) list.erase(it);
        list.push_back(lower);
    }
    // The limit is applied once, after all the words. The list may be longer than 200 in between,
    // so a stored word that would already have been cut can still be matched and moved.
    if (list.size() > 200) list.erase(list.begin(), list.end() - 200);
    return list;
}

TEST(WordListRules, MergeFollowsTheMoveToEndRule) {
    // Step by step: B gives a, b; the empty word is skipped; c gives a, b, c; A gives b, c, a; the
    // second c gives b, a, c.
    EXPECT_EQ(WordListRules::merged({u"a", u"b"}, {u"B", u"", u"c", u"A", u"c"}),
              (WordList{u"b", u"a", u"c"}));
    // Stored duplicates: only the first copy is taken away per incoming word.
    EXPECT_EQ(WordListRules::merged({u"x", u"y", u"x"}, {u"x"}), (WordList{u"y", u"x", u"x"}));

    // The fixed seed gives the same lists on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        auto pick = [&](std::size_t count) {
            WordList words;
            for (std::size_t i = 0; i < count; ++i) {
                // With only 300 numbers to draw from, words repeat within a list and across both
                // lists. Multiples of 17, including 0, become empty words, and odd numbers get a
                // capital W, so skipping, duplicates and letter case are all mixed in.
                const int n = static_cast<int>(random() % 300);
                words.push_back(n % 17 == 0 ? u"" : (n % 2 ? u"W" : u"w") + u16(std::to_string(n)));
            }
            return words;
        };
        // Up to 249 words can be drawn, so a stored list may start above the limit and need
        // trimming even when little or nothing comes in.
        WordList stored = pick(random() % 250);
        std::erase(stored, u"");
        const WordList incoming = pick(random() % 400);
        ASSERT_EQ(WordListRules::merged(stored, incoming), naiveMerge(stored, incoming)) << "round " << round;
    }
}

TEST(WordListRules, MergeOfAHugeImportKeepsItsNewest200) {
    // The shared words w25000 to w49999 move behind the older ones and the new ones follow, so the
    // result ends at w74999 and its last 200 start at w74800. Searching the list for each word, as
    // naiveMerge does, would take over a billion comparisons here.
    const WordList merged = WordListRules::merged(numbered(0, 50'000), numbered(25'000, 75'000));
    EXPECT_EQ(merged, numbered(74'800, 75'000));
}

Replacement rep(const char16_t* abbreviation, const char16_t* expansion) {
    return {abbreviation, expansion};
}

// Abbreviations are matched and stored in lower case. Updating ty to BRB drops the stored brb and
// writes the new entry in ty's place, giving омг, brb. Updating the unknown zz to ty falls back to
// adding, so the old ty goes and the new one is appended.
TEST(ReplacementListRules, AddUpdateRemove) {
    const ReplacementList list{rep(u"brb", u"be right back"), rep(u"омг", u"О мой"), rep(u"ty", u"Thanks")};
    struct Case {
        const char* name;
        std::optional<ReplacementList> actual;
        std::optional<ReplacementList> expected;
    };
    // The calls run while this table is built; the loop below only compares, and the name tells
    // which row failed.
    const Case cases[] = {
        {"add replaces the abbreviation and appends; expansion kept as typed",
         ReplacementListRules::added(list, u"BRB", u"Be Right Back"),
         ReplacementList{rep(u"омг", u"О мой"), rep(u"ty", u"Thanks"), rep(u"brb", u"Be Right Back")}},
        {"add with an empty abbreviation", ReplacementListRules::added(list, u"", u"x"), std::nullopt},
        {"add with an empty expansion", ReplacementListRules::added(list, u"x", u""), std::nullopt},
        {"update keeps the position", ReplacementListRules::updated(list, u"ОМГ", u"omg", u"Oh my"),
         ReplacementList{rep(u"brb", u"be right back"), rep(u"omg", u"Oh my"), rep(u"ty", u"Thanks")}},
        {"update onto another entry's abbreviation removes that entry",
         ReplacementListRules::updated(list, u"ty", u"BRB", u"bye"),
         ReplacementList{rep(u"омг", u"О мой"), rep(u"brb", u"bye")}},
        {"update of an unknown abbreviation adds",
         ReplacementListRules::updated(list, u"zz", u"ty", u"thank you"),
         ReplacementList{rep(u"brb", u"be right back"), rep(u"омг", u"О мой"), rep(u"ty", u"thank you")}},
        {"update to an empty expansion", ReplacementListRules::updated(list, u"ty", u"ty", u""),
         std::nullopt},
        {"update to an empty abbreviation", ReplacementListRules::updated(list, u"ty", u"", u"x"),
         std::nullopt},
        {"remove", ReplacementListRules::removed(list, u"Ty"),
         ReplacementList{rep(u"brb", u"be right back"), rep(u"омг", u"О мой")}},
        {"remove unknown", ReplacementListRules::removed(list, u"zz"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

    // Stored duplicates of an abbreviation are all removed by add and remove.
    const ReplacementList duplicates{rep(u"a", u"1"), rep(u"b", u"2"), rep(u"a", u"3")};
    // This differs from WordListRules::removed, which leaves later copies in place.
    EXPECT_EQ(ReplacementListRules::removed(duplicates, u"a"), (ReplacementList{rep(u"b", u"2")}));
    EXPECT_EQ(ReplacementListRules::added(duplicates, u"a", u"4"),
              (ReplacementList{rep(u"b", u"2"), rep(u"a", u"4")}));
}

TEST(ReplacementListRules, AddAndImportKeepTheNewest200) {
    ReplacementList full;
    for (int i = 0; i < 200; ++i) full.push_back({u"a" + u16(std::to_string(i)), u"x"});
    const ReplacementList grown = *ReplacementListRules::added(full, u"new", u"y");
    EXPECT_EQ(grown.size(), 200u);
    EXPECT_EQ(grown.front().abbreviation, u"a1");

    // B replaces b and goes to the end, the entries with an empty side are skipped, and C is
    // stored as c. The rejected c does not stop the later one with an expansion.
    const ReplacementList imported =
        ReplacementListRules::imported({rep(u"a", u"1"), rep(u"b", u"2")},
                                       {rep(u"B", u"two"), rep(u"", u"x"), rep(u"c", u""), rep(u"C", u"3")});
    EXPECT_EQ(imported, (ReplacementList{rep(u"a", u"1"), rep(u"b", u"two"), rep(u"c", u"3")}));

    ReplacementList many;
    // The keys run from k0 to k29999 and then k0 to k19999 again. The repeated ones move to the
    // end, so the last 200 are k19800 to k19999.
    for (int i = 0; i < 50'000; ++i) many.push_back({u"k" + u16(std::to_string(i % 30'000)), u"v"});
    const ReplacementList trimmed = ReplacementListRules::imported(full, many);
    // This has to stop the test on failure, since front and back below are undefined on an empty
    // list.
    ASSERT_EQ(trimmed.size(), 200u);
    EXPECT_EQ(trimmed.front().abbreviation, u"k19800");
    EXPECT_EQ(trimmed.back().abbreviation, u"k19999");
}

TEST(TabPairs, StoredFormReading) {
    const std::vector<std::u16string> elements{
        u"brb\tbe right back",
        u"\tno abbreviation",
        u"no expansion\t",
        u"no tab",
        u"",
        u"a\tb\tc",  // the expansion keeps the second TAB
        u"\t",
        u"x\t\t",
    };
    // Each element is split at its first TAB and dropped if there is none or if either side is
    // empty. The last element keeps an expansion of a single TAB, which counts as not empty.
    EXPECT_EQ(ReplacementListRules::decode(elements),
              (ReplacementList{rep(u"brb", u"be right back"), rep(u"a", u"b\tc"), rep(u"x", u"\t")}));
    // Decoding splits only at the first TAB, so an expansion with a TAB inside survives being
    // written and read back.
    EXPECT_EQ(ReplacementListRules::encode({rep(u"a", u"b\tc")}), std::vector<std::u16string>{u"a\tb\tc"});
    EXPECT_EQ(ExcludedAppListRules::decode({u"code.exe\tVS Code", u"\tx"}),
              (ExcludedAppList{{u"code.exe", u"VS Code"}}));
    EXPECT_EQ(ExcludedAppListRules::encode({{u"code.exe", u"VS Code"}}),
              std::vector<std::u16string>{u"code.exe\tVS Code"});
}

TEST(ExcludedAppListRules, IdsAreTrimmedLowerCasedAndUnique) {
    const ExcludedAppList list{{u"code.exe", u"VS Code"}, {u"term.exe", u"Terminal"}};
    // The name is trimmed too but keeps its letter case. The old entry for the same id is
    // replaced, and the new one goes to the end.
    EXPECT_EQ(ExcludedAppListRules::added(list, u"  Code.EXE\t", u"  Code  "),
              (ExcludedAppList{{u"term.exe", u"Terminal"}, {u"code.exe", u"Code"}}));
    // Trimming covers Unicode spaces such as the no-break space U+00A0 and the ideographic space
    // U+3000. A name with nothing left after trimming is replaced by the cleaned id, app.exe.
    EXPECT_EQ(ExcludedAppListRules::added({}, u"\u00A0App.exe", u" \u3000"),
              (ExcludedAppList{{u"app.exe", u"app.exe"}}));
    // An id made only of spaces is empty after trimming, so nothing is added even though the name
    // is usable.
    EXPECT_EQ(ExcludedAppListRules::added(list, u"  ", u"name"), std::nullopt);
    EXPECT_EQ(ExcludedAppListRules::removed(list, u"TERM.exe"), (ExcludedAppList{{u"code.exe", u"VS Code"}}));
    EXPECT_EQ(ExcludedAppListRules::removed(list, u"other.exe"), std::nullopt);

    EXPECT_TRUE(ExcludedAppListRules::contains(list, u"CODE.exe"));
    // The whole id has to match; the start of one is not enough.
    EXPECT_FALSE(ExcludedAppListRules::contains(list, u"code"));
    // An empty id is never found, even when a stored entry has one.
    EXPECT_FALSE(ExcludedAppListRules::contains({{u"", u"x"}}, u""));
}

}  // namespace
}  // namespace vantor
