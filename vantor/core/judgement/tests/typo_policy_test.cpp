/*
 * Tests the two stages of typo correction. precheck looks at a finished word and its surroundings
 * and either refuses with a rule or names the layout to correct in; judge then takes a word with
 * suggestions and decides whether one is convincing enough to become the fix. The precheck tests
 * share a fixture with English and Russian layouts and a lexicon, while the judge tests pass their
 * suggestions directly. A final test fixes the printed form of a verdict.
 */
#include "vantor/core/judgement/typo_policy.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/tests/rule_print.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

namespace {

using runtime::u16;

class TypoPrecheckTest : public testing::Test {
protected:
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    std::vector<std::u16string> allowed;
    // The lexicon gets a callback instead of a copy of the list, so a test can fill allowed after
    // construction and the next check sees it. The converter must be declared earlier because it
    // is passed in here.
    PersonalLexicon lexicon{{}, [this] { return allowed; }, {}, converter};
    std::vector<LayoutRef> layouts = {BuiltinLayouts::byId("en"), BuiltinLayouts::byId("ru")};

    TypoPrecheck check(const char* typed, TypoPrecheckInput input = {},
                       WordEndKind kind = WordEndKind::space) {
        return TypoPolicy::precheck(WordEnd(kind, u16(typed)), input, layouts, lexicon);
    }
};

TEST_F(TypoPrecheckTest, Refusals) {
    struct Case {
        const char* typed;
        bool sentenceStart;
        std::optional<Rule> refusal;
    };
    // The order of checks shows in the result: 123 is as short as teh but is refused as not a
    // word. Brackets and a comma around a word are ignored, whereas a leading # or an inner hyphen
    // disqualifies it.
    const Case cases[] = {
        {"teh", false, Rule::typoTooShort},
        {"Recieve", false, Rule::typoCase},   // capital in mid-sentence
        {"Recieve", true, std::nullopt},      // fine at a sentence start
        {"recIeve", true, Rule::typoCase},    // a capital inside the word
        {"(recieve),", false, std::nullopt},  // brackets and a comma around it
        {"#recieve", false, Rule::typoNotWord},
        {"re-cieve", false, Rule::typoNotWord},
        {"hello", false, Rule::typoKnownWord},
        {"превет", false, std::nullopt},
        {"123", false, Rule::typoNotWord},
        {"γειαα", false, Rule::typoLanguage},  // Greek: no typo language
    };
    for (const Case& c : cases) {
        TypoPrecheckInput input;
        input.sentenceStart = c.sentenceStart;
        TypoPrecheck result = check(c.typed, input);
        EXPECT_EQ(result.refusal, c.refusal) << c.typed;
        // A layout is present exactly when there is no refusal, so callers can rely on either one.
        EXPECT_EQ(result.layout == nullptr, c.refusal.has_value()) << c.typed;
    }
}

TEST_F(TypoPrecheckTest, LayoutFollowsTheScript) {
    EXPECT_EQ(check("recieve").layout, BuiltinLayouts::byId("en"));
    EXPECT_EQ(check("превет").layout, BuiltinLayouts::byId("ru"));
}

// With default input recieve passes, so each block changes one condition and any refusal comes
// from that change.
TEST_F(TypoPrecheckTest, PlaceAndPersonalLists) {
    TypoPrecheckInput held;
    EXPECT_EQ(check("recieve", held, WordEndKind::held).refusal, Rule::typoAfterEnter);
    held.allowHeld = true;
    EXPECT_EQ(check("recieve", held, WordEndKind::held).refusal, std::nullopt);

    TypoPrecheckInput eager;
    eager.eagerConverted = true;
    EXPECT_EQ(check("recieve", eager).refusal, Rule::typoEager);

    TypoPrecheckInput sister;
    sister.appId = "com.vantor.notes";
    EXPECT_EQ(check("recieve", sister).refusal, Rule::typoBuiltinApp);

    TypoPrecheckInput terminal;
    terminal.className = "ConsoleWindowClass";
    EXPECT_EQ(check("recieve", terminal).refusal, Rule::typoBuiltinApp);  // default: Cyrillic only
    // The same terminal lets the Cyrillic word through, so the default setting depends on the
    // script of the word and not only on the application.
    EXPECT_EQ(check("превет", terminal).refusal, std::nullopt);
    terminal.typoCodeApps = TypoCodeApps::all;
    EXPECT_EQ(check("recieve", terminal).refusal, std::nullopt);
    terminal.typoCodeApps = TypoCodeApps::off;
    EXPECT_EQ(check("превет", terminal).refusal, Rule::typoBuiltinApp);

    TypoPrecheckInput prompt;
    prompt.appId = "com.todesktop.230313mzl4w4u92";
    EXPECT_EQ(check("recieve", prompt).refusal, Rule::typoBuiltinApp);
    prompt.proseField = true;
    EXPECT_EQ(check("recieve", prompt).refusal, std::nullopt);

    // This stays last because the list keeps affecting later checks of recieve in this test. Other
    // tests get a fresh fixture.
    allowed = {u"recieve"};
    EXPECT_EQ(check("recieve").refusal, Rule::typoPersonal);
}

TEST_F(TypoPrecheckTest, UkrainianBesideRussianTurnsCyrillicOff) {
    // With two Cyrillic layouts the language of превет can't be told, so it is refused, while
    // English still has a single layout and is unaffected.
    layouts.push_back(BuiltinLayouts::byId("uk-mac"));
    EXPECT_EQ(check("превет").refusal, Rule::typoLanguage);
    EXPECT_EQ(check("recieve").refusal, std::nullopt);
}

struct JudgeCase {
    const char* word;
    std::vector<const char*> suggestions;
    const char* layout;
    Rule rule;
    const char* fix;  // nullptr: none
};

class TypoJudgeTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(TypoJudgeTest, PicksOnlyAConvincingCorrection) {
    const JudgeCase& c = GetParam();
    std::vector<std::u16string> suggestions;
    for (const char* s : c.suggestions) suggestions.push_back(u16(s));
    TypoVerdict v = TypoPolicy::judge(u16(c.word), suggestions, *BuiltinLayouts::byId(c.layout));
    EXPECT_EQ(v.rule, c.rule) << c.word;
    if (c.fix) {
        EXPECT_EQ(v.fix, u16(c.fix)) << c.word;
    } else {
        // A verdict other than a fix must carry no text, so that a rejected suggestion can't be
        // applied by mistake.
        EXPECT_EQ(v.fix, std::nullopt) << c.word;
    }
}

// A single edit to a suggestion is not enough; the keys must also make it plausible. In привнт the
// typed н is beside е, so it is fixed, but in превет the keys е and и are two rows apart. That
// word passes precheck and is still left alone here. For bcat, both beat and boat need c replaced
// by a distant key. In excepr the r is next to t, yet the word form rule wins over the slip.
INSTANTIATE_TEST_SUITE_P(
    Suggestions, TypoJudgeTest,
    testing::Values(
        JudgeCase{"recieve", {"receive"}, "en", Rule::typoFixed, "receive"},  // transposition
        JudgeCase{"Recieve", {"Receive", "receive"}, "en", Rule::typoFixed, "Receive"},
        JudgeCase{
            "recieve", {"Receive"}, "en", Rule::typoFixed, "receive"},  // capitalised ignored: near-known
        JudgeCase{"Hello", {"hello"}, "en", Rule::typoNoSuggestion, nullptr},  // the word itself
        JudgeCase{"ёлка", {"елка"}, "ru", Rule::typoNoSuggestion, nullptr},    // ё reads as е
        JudgeCase{"wxyzq", {}, "en", Rule::typoNoSuggestion, nullptr},
        JudgeCase{"привнт", {"привет"}, "ru", Rule::typoFixed, "привет"},     // н is next to е: a slip
        JudgeCase{"превет", {"привет"}, "ru", Rule::typoAmbiguous, nullptr},  // е and и are far apart
        JudgeCase{"bcat", {"beat", "boat"}, "en", Rule::typoAmbiguous, nullptr},
        // A known word with far keys (z for t) beside an unknown single edit: no convincing fix.
        JudgeCase{"bezter", {"better", "bexter"}, "en", Rule::typoAmbiguous, nullptr},
        // A known word one neighbouring key away (v for c) is a slip and is fixed.
        JudgeCase{"exvept", {"except"}, "en", Rule::typoFixed, "except"},
        // Only the last letter differs: the same word form, never a typo to fix.
        JudgeCase{"excepr", {"except"}, "en", Rule::typoNoSuggestion, nullptr}));

// The fix appears in quotes after the rule, and is left out together with its comma when there is
// none.
TEST(TypoVerdictTest, TextForm) {
    EXPECT_EQ(runtime::utf16ToUtf8(TypoVerdict{Rule::typoFixed, u"receive", {}}.text()),
              "TypoVerdict(typoFixed, \"receive\")");
    EXPECT_EQ(runtime::utf16ToUtf8(TypoVerdict{Rule::typoAmbiguous, std::nullopt, {}}.text()),
              "TypoVerdict(typoAmbiguous)");
}

}  // namespace
}  // namespace vantor
