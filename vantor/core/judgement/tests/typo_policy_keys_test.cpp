/*
 * Tests the small decisions that typo correction is built from, mostly as tables of cases. The
 * first groups follow one chain: singleEdit finds the one difference between a typed word and a
 * candidate, neighbourKeys measures key distance, and isSlip judges whether the edit looks like a
 * slip of the fingers. The later tests cover word forms, sentence starts, application lists,
 * setting keys and the choice of layout for a script. Layout fixtures supply the English, Russian
 * and Ukrainian key tables.
 */
#include <gtest/gtest.h>

#include "runtime/utf.h"
#include "vantor/core/judgement/tests/layout_fixtures.h"
#include "vantor/core/judgement/typo_policy.h"

namespace vantor {
namespace {

using runtime::u16;

// An empty edit means the two words are equal or differ by more than one edit.
struct EditCase {
    const char* typed;
    const char* candidate;
    std::optional<TypoEdit> edit;
};

class SingleEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(SingleEditTest, FindsTheOneEdit) {
    EXPECT_EQ(TypoPolicy::singleEdit(u16(GetParam().typed), u16(GetParam().candidate)), GetParam().edit)
        << GetParam().typed << " -> " << GetParam().candidate;
}

// An edit lists the candidate's letters, the position, the kind and then the typed letters. The
// position equals the length of the common prefix: helo and hello share hel, giving 3, while
// helllo and hello share hell, giving 4. In a doubled letter it is therefore the later copy that
// counts as missing or extra. A transposition needs two adjacent letters, so abc against cba is no
// single edit.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SingleEditTest,
    testing::Values(EditCase{"helko", "hello", TypoEdit{u"l", 3, TypoEditKind::substitution, u"k"}},
                    EditCase{"helo", "hello", TypoEdit{u"l", 3, TypoEditKind::omission, u""}},
                    EditCase{"helllo", "hello", TypoEdit{u"", 4, TypoEditKind::extra, u"l"}},
                    EditCase{"recieve", "receive", TypoEdit{u"ei", 3, TypoEditKind::transposition, u"ie"}},
                    EditCase{"првиет", "привет", TypoEdit{u"ив", 2, TypoEditKind::transposition, u"ви"}},
                    EditCase{"hello", "hello", std::nullopt},  // no edit at all
                    EditCase{"hxllx", "hello", std::nullopt},  // two substitutions
                    EditCase{"hel", "hello", std::nullopt},    // two letters missing
                    EditCase{"abc", "cba", std::nullopt}));

struct NeighbourCase {
    char32_t a;
    char32_t b;
    bool english;
    bool neighbours;
};

class NeighbourKeysTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourKeysTest, UsesTheStaggeredRows) {
    const NeighbourCase& c = GetParam();
    LayoutRef layout = c.english ? testing_layouts::en() : testing_layouts::ru();
    // The characters are printed as numbers because a narrow stream does not write a char32_t as a
    // letter.
    EXPECT_EQ(TypoPolicy::neighbourKeys(c.a, c.b, *layout), c.neighbours)
        << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
}

INSTANTIATE_TEST_SUITE_P(Keys, NeighbourKeysTest,
                         testing::Values(NeighbourCase{U'q', U'w', true, true},   // same row, next column
                                         NeighbourCase{U'q', U'e', true, false},  // same row, two apart
                                         NeighbourCase{U'w', U'a', true, true},   // row below, 0.75 apart
                                         NeighbourCase{U'w', U's', true, true},   // row below, 0.25 apart
                                         NeighbourCase{U'w', U'd', true, false},  // row below, 1.25 apart
                                         NeighbourCase{U's', U'z', true, true},   // home row to bottom row
                                         NeighbourCase{U'q', U'z', true, false},  // two rows apart
                                         NeighbourCase{U'Q', U'w', true, true},  // upper case maps to its key
                                         NeighbourCase{U'1', U'q', true, true},  // digit row: 1.0 against 1.5
                                         NeighbourCase{U'к', U'е', false, true},  // Russian top row
                                         NeighbourCase{U'а', U'п', false, true},
                                         NeighbourCase{U'а', U'ж', false, false},
                                         NeighbourCase{U'é', U'e', true, false}));  // not on the layout

TEST(NeighbourKeysTest, NeedsAFullTable) {
    KeyboardLayout shortLayout{"x", "en", "x", Script::latin, u"qwe", u"QWE", {}};
    // Both letters are in this three-key table and are neighbours on the English layout, yet an
    // incomplete table has to give false.
    EXPECT_FALSE(TypoPolicy::neighbourKeys(U'q', U'w', shortLayout));
}

struct SlipCase {
    const char* typed;
    const char* candidate;
    bool slip;
};

class SlipTest : public testing::TestWithParam<SlipCase> {};

TEST_P(SlipTest, JudgesTheEdit) {
    std::u16string typed = u16(GetParam().typed);
    auto edit = TypoPolicy::singleEdit(typed, u16(GetParam().candidate));
    // isSlip needs an actual edit, so a table row whose words are not exactly one edit apart stops
    // here instead of dereferencing an empty optional.
    ASSERT_TRUE(edit.has_value());
    std::u32string cps;
    // isSlip takes the typed word as code points, so the UTF-16 text is decoded first. It has to
    // be the same word the edit was found in, because an extra letter is judged by the letters
    // around it.
    for (runtime::CodePoint cp : runtime::CodePoints(typed)) cps.push_back(cp.value);
    EXPECT_EQ(TypoPolicy::isSlip(*edit, cps, *testing_layouts::en()), GetParam().slip)
        << GetParam().typed << " -> " << GetParam().candidate;
}

// A substitution compares the typed key with the intended one. An extra letter is compared with
// its neighbours in the typed word: in hellko the k sits between l and o, and being next to l is
// enough.
INSTANTIATE_TEST_SUITE_P(Edits, SlipTest,
                         testing::Values(SlipCase{"helko", "hello", true},    // k next to l
                                         SlipCase{"hezlo", "hello", false},   // z far from l
                                         SlipCase{"helo", "hello", false},    // omissions never
                                         SlipCase{"hellko", "hello", true},   // k beside l
                                         SlipCase{"helloo", "hello", true},   // doubled letter
                                         SlipCase{"hellzo", "hello", false},  // z near neither l nor o
                                         SlipCase{"hlelo", "hello", true}));  // transpositions always

struct FormCase {
    const char* a;
    const char* b;
    Script script;
    bool same;
};

class SameWordFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(SameWordFormTest, ComparesForms) {
    EXPECT_EQ(TypoPolicy::sameWordForm(u16(GetParam().a), u16(GetParam().b), GetParam().script),
              GetParam().same)
        << GetParam().a << " / " << GetParam().b;
}

// The script selects the rule. Under the Latin rule дом and дома would match, since the shorter
// has three letters and the longer adds one, but the Cyrillic answer is false. For Latin, the
// words may differ in the last letter or by one added at the end, so wordss is one letter too long
// for word.
INSTANTIATE_TEST_SUITE_P(Pairs, SameWordFormTest,
                         testing::Values(FormCase{"работа", "работы", Script::cyrillic, true},
                                         FormCase{"дом", "дома", Script::cyrillic, false},
                                         FormCase{"word", "words", Script::latin, true},
                                         FormCase{"word", "worm", Script::latin, true},  // wor + one letter
                                         FormCase{"ab", "abc", Script::latin, false},    // shorter below 3
                                         FormCase{"work", "fork", Script::latin, false},
                                         FormCase{"word", "wordss", Script::latin, false}));

TEST(TypoPolicyTest, SentenceStart) {
    struct Case {
        std::optional<std::u16string> last;
        bool starts;
    };
    // No previous word and an empty one both start a sentence. Closing brackets and quotes are
    // looked through to find the mark before them, so (done.) counts, but a lone bracket has no
    // mark behind it. A dot inside a.b does not end anything.
    const Case cases[] = {
        {std::nullopt, true}, {u"", true},       {u"end.", true},    {u"what?", true},
        {u"wow!", true},      {u"so…", true},    {u"(done.)", true}, {u"«конец.»", true},
        {u"word", false},     {u"word,", false}, {u")", false},      {u"a.b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypoPolicy::startsSentence(c.last), c.starts)
            << runtime::utf16ToUtf8(c.last.value_or(u"<none>"));
}

TEST(TypoPolicyTest, AppLists) {
    EXPECT_TRUE(TypoPolicy::isCodeEditor("Code.exe"));
    EXPECT_TRUE(TypoPolicy::isCodeEditor("com.jetbrains.intellij"));
    EXPECT_TRUE(TypoPolicy::isCodeEditor("com.sublimetext.4"));
    EXPECT_FALSE(TypoPolicy::isCodeEditor("notepad.exe"));
    // Either argument can identify a terminal: here the window class does it without an
    // application id, and two lines below the id does it without a class.
    EXPECT_TRUE(TypoPolicy::isTerminal("", "ConsoleWindowClass"));
    EXPECT_FALSE(TypoPolicy::isTerminal("", "consolewindowclass"));  // classes compare exactly
    EXPECT_TRUE(TypoPolicy::isTerminal("PowerShell.exe", ""));
    EXPECT_TRUE(TypoPolicy::isCodeApp("com.mitchellh.ghostty", ""));
    EXPECT_TRUE(TypoPolicy::isCodeApp("devenv.exe", ""));
    EXPECT_FALSE(TypoPolicy::isCodeApp("winword.exe", "OpusApp"));
    for (const char* id : {"com.vantor.notes", "vantor-notes.exe", "com.vantor.clip", "Vantor-Clip.exe"})
        EXPECT_TRUE(TypoPolicy::isLineupApp(id)) << id;
    EXPECT_FALSE(TypoPolicy::isLineupApp("vantor.exe"));
    EXPECT_TRUE(TypoPolicy::hasProseFields("com.todesktop.230313mzl4w4u92"));
    // One matching class in the list is enough, whatever stands beside it. The next two checks
    // show that both halves are needed: the same class in another application fails, and so does
    // this application with a different class.
    EXPECT_TRUE(TypoPolicy::isProseField("com.todesktop.230313mzl4w4u92", {"x", "aislash-editor-input"}));
    EXPECT_FALSE(TypoPolicy::isProseField("code.exe", {"aislash-editor-input"}));
    EXPECT_FALSE(TypoPolicy::isProseField("com.todesktop.230313mzl4w4u92", {"monaco-editor"}));
}

TEST(TypoPolicyTest, CodeAppsKeys) {
    EXPECT_EQ(typoCodeAppsFromKey("all"), TypoCodeApps::all);
    EXPECT_EQ(typoCodeAppsFromKey("off"), TypoCodeApps::off);
    EXPECT_EQ(typoCodeAppsFromKey("cyrillic"), TypoCodeApps::cyrillic);
    // Keys are matched with exact case, so ALL is not read as all and ends up as cyrillic.
    EXPECT_EQ(typoCodeAppsFromKey("ALL"), TypoCodeApps::cyrillic);
    EXPECT_EQ(typoCodeAppsKey(TypoCodeApps::off), "off");
}

TEST(TypoPolicyTest, LayoutForScript) {
    using namespace testing_layouts;
    EXPECT_EQ(TypoPolicy::layoutFor(Script::cyrillic, {en(), ru()}), ru());
    EXPECT_EQ(TypoPolicy::layoutFor(Script::latin, {en(), ru()}), en());
    // Ukrainian beside Russian: the Cyrillic language is a guess, so no correction.
    EXPECT_EQ(TypoPolicy::layoutFor(Script::cyrillic, {en(), ru(), uk()}), nullptr);
    // With no layout for the script the result is null rather than some other layout, so a caller
    // has to check it before use.
    EXPECT_EQ(TypoPolicy::layoutFor(Script::cyrillic, {en()}), nullptr);
    EXPECT_EQ(TypoPolicy::layoutFor(Script::greek, {en(), ru()}), nullptr);
}

}  // namespace
}  // namespace vantor
