/*
 * Exercises the engine's merging, filtering, caching and ranking with scripted checkers in place
 * of a platform service. The fixture's map decides which tags are supported, and the factory made
 * by engine() points back into the fixture, so a checker's script can be changed between calls. A
 * tag has to be added before an engine first asks for it, because the engine caches misses as
 * well. The lists of asked tags and checked texts let tests observe order and repetition that the
 * results alone would not show.
 */
#include "tessel/spell_check_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A platform checker that reports fixed errors and suggestions; it can be told to fail.
struct ScriptedChecker final : SpellChecker {
    std::vector<SpellingError> errors;
    std::vector<std::u16string> suggestions;
    bool fails = false;
    std::vector<std::u16string> checkedTexts;

    std::vector<SpellingError> check(std::u16string_view text) override {
        // Recorded before the failure, so a call that throws is counted too.
        checkedTexts.emplace_back(text);
        if (fails) throw std::runtime_error("platform call failed");
        return errors;
    }
    std::vector<std::u16string> suggest(std::u16string_view) override {
        if (fails) throw std::runtime_error("platform call failed");
        return suggestions;
    }
};

// The action is not replace, so the engine ignores the empty replacement.
SpellingError err(std::size_t start, std::size_t length) {
    return {start, length, CorrectiveAction::getSuggestions, {}};
}

struct ScriptedFactory final : SpellCheckerFactory {
    // Both pointers lead to fixture members, which outlive the engine that a test body holds as a
    // local.
    std::map<std::u16string, std::shared_ptr<ScriptedChecker>>* checkers;
    std::vector<std::u16string>* asked;

    bool isSupported(std::u16string_view tag) override {
        // Logs unsupported tags as well; since the engine caches the outcome, a tag appears once
        // per engine.
        asked->emplace_back(tag);
        return checkers->count(std::u16string(tag)) > 0;
    }
    std::shared_ptr<SpellChecker> createSpellChecker(std::u16string_view tag) override {
        // at() would throw for an unknown tag, but the engine creates a checker only after
        // isSupported has said yes.
        return checkers->at(std::u16string(tag));
    }
};

class SpellCheckEngineTest : public ::testing::Test {
protected:
    // Returns the shared checker so that a test can script it further or read its log after the
    // engine has taken it.
    std::shared_ptr<ScriptedChecker> add(const std::u16string& tag) {
        auto checker = std::make_shared<ScriptedChecker>();
        checkers[tag] = checker;
        return checker;
    }
    SpellCheckEngine engine() {
        // The count rises when the engine first needs a factory, not when the engine is built.
        return SpellCheckEngine([this] {
            ++factoriesMade;
            auto factory = std::make_unique<ScriptedFactory>();
            factory->checkers = &checkers;
            factory->asked = &asked;
            return factory;
        });
    }

    std::map<std::u16string, std::shared_ptr<ScriptedChecker>> checkers;
    std::vector<std::u16string> asked;
    int factoriesMade = 0;
};

TEST_F(SpellCheckEngineTest, EachCheckerReportsOnlyWordsOfItsOwnScript) {
    const std::u16string text = u16("helo мирр");
    // Both platform checkers flag both words; only the matching script may count.
    for (auto tag : {u"ru-RU", u"en-US"}) add(tag)->errors = {err(0, 4), err(5, 4)};
    // Listed in reverse to show that the result is sorted by start and does not follow the order
    // of reporting.
    checkers[u"ru-RU"]->errors = {err(5, 4), err(0, 4)};
    auto e = engine();
    EXPECT_THAT(e.check(text, u"en"), ElementsAre(MisspeltRange{0, 4}, MisspeltRange{5, 9}));
}

TEST_F(SpellCheckEngineTest, CandidateTagsAreRuEnThenTheLanguageEachOnce) {
    add(u"ru-RU");
    add(u"en-US");
    // "en-US" is not asked twice and an empty language is skipped, while "ru" is a tag of its own
    // beside ru-RU.
    const struct {
        std::u16string language;
        std::vector<std::u16string> expected;
    } cases[] = {
        {u"ru", {u"ru-RU", u"en-US", u"ru"}},
        {u"en-US", {u"ru-RU", u"en-US"}},
        {u"", {u"ru-RU", u"en-US"}},
        {u"de", {u"ru-RU", u"en-US", u"de"}},
    };
    for (const auto& c : cases) {
        asked.clear();
        // A fresh engine per case, because one that had cached the default tags would not ask for
        // them again.
        auto e = engine();
        e.check(u"text", c.language);
        EXPECT_EQ(asked, c.expected) << runtime::utf16ToUtf8(c.language);
    }
}

TEST_F(SpellCheckEngineTest, FirstCheckerWinsPerStartAndResultIsOrdered) {
    add(u"ru-RU")->errors = {err(9, 3)};  // a Latin word: not the Russian checker's to report
    add(u"en-US")->errors = {err(4, 2), err(0, 3)};
    add(u"xx")->errors = {err(0, 1), err(9, 1), err(6, 1)};  // a tag without a family judges any word
    // Start 0 stays with the English range 0 to 3, so the later 0 to 1 is ignored. The Russian
    // report at 9 was filtered out, which leaves that start free for 9 to 10. The range 6 to 7 is
    // a space, which has no script and is accepted.
    auto e = engine();
    EXPECT_THAT(e.check(u"abc de f ghi", u"xx"), ElementsAre(MisspeltRange{0, 3}, MisspeltRange{4, 6},
                                                             MisspeltRange{6, 7}, MisspeltRange{9, 10}));
}

TEST_F(SpellCheckEngineTest, ErrorsOutsideTheTextOrEmptyAreIgnored) {
    // The text has 6 units: the first error is empty, the second would end at 7, the third starts
    // past the end, and the last gives 1 to 3.
    add(u"en-US")->errors = {err(0, 0), err(2, 5), err(7, 1), err(1, 2)};
    auto e = engine();
    EXPECT_THAT(e.check(u"abcdef", u"en"), ElementsAre(MisspeltRange{1, 3}));
}

TEST_F(SpellCheckEngineTest, AFailingCheckerKeepsEarlierResults) {
    add(u"ru-RU")->errors = {err(0, 3)};
    add(u"en-US")->fails = true;
    // Runs after the failing English checker, so its range shows that the loop goes on and does
    // not merely keep what came before.
    add(u"ru")->errors = {err(4, 3)};
    auto e = engine();
    EXPECT_THAT(e.check(u"абв где", u"ru"), ElementsAre(MisspeltRange{0, 3}, MisspeltRange{4, 7}));
}

TEST_F(SpellCheckEngineTest, NoFactoryAnswersEmptyAndIsTriedOnce) {
    int attempts = 0;
    SpellCheckEngine e([&]() -> std::unique_ptr<SpellCheckerFactory> {
        ++attempts;
        return nullptr;
    });
    EXPECT_THAT(e.check(u"", u"en"), IsEmpty());
    EXPECT_EQ(attempts, 0);  // an empty text does not create the factory
    // The first query that needs the factory; the suggest call after it relies on the remembered
    // failure.
    EXPECT_THAT(e.check(u"helo", u"en"), IsEmpty());
    EXPECT_THAT(e.suggest(u"helo", 0, 4, u"en"), IsEmpty());
    EXPECT_EQ(attempts, 1);
}

TEST_F(SpellCheckEngineTest, CheckersAreCreatedOncePerTag) {
    add(u"en-US");
    auto e = engine();
    e.check(u"one", u"en");
    // ru-RU was never added, so its single query shows that a missing checker is remembered as
    // well.
    e.check(u"two", u"fr");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), u"en-US"), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), u"ru-RU"), 1);
    EXPECT_EQ(factoriesMade, 1);
}

TEST_F(SpellCheckEngineTest, ACheckerSharedByTwoTagsRunsOnce) {
    auto ru = add(u"ru-RU");
    // Both tags have the Russian family, so checker and family match and the second run is
    // skipped.
    checkers[u"ru"] = ru;  // one dictionary behind both tags
    ru->errors = {err(0, 3)};
    auto e = engine();
    EXPECT_THAT(e.check(u"абв", u"ru"), ElementsAre(MisspeltRange{0, 3}));
    EXPECT_EQ(ru->checkedTexts.size(), 1u);
    // Nothing to suggest from it the first time: asking it again under "ru" would not help.
    EXPECT_THAT(e.suggest(u"абв", 0, 3, u"ru"), IsEmpty());
    // One check came from check and one from suggest, which compares checkers by pointer alone.
    EXPECT_EQ(ru->checkedTexts.size(), 2u);
}

TEST_F(SpellCheckEngineTest, SuggestTagOrderFollowsTheWordsScript) {
    auto ru = add(u"ru-RU");
    auto en = add(u"en-US");
    ru->suggestions = {u"ру"};
    en->suggestions = {u"en"};
    auto e = engine();
    // The range 2 to 6 is "wrod"; its Latin letters put en-US ahead of the given "ru".
    EXPECT_THAT(e.suggest(u"x wrod", 2, 6, u"ru"), ElementsAre(u"en"));
    EXPECT_THAT(e.suggest(u"слво", 0, 4, u"en"), ElementsAre(u"ру"));
    // No script family: the given language comes first.
    EXPECT_THAT(e.suggest(u"123", 0, 3, u"en-US"), ElementsAre(u"en"));
    // An empty language is not added to the tags, so the first default, ru-RU, answers.
    EXPECT_THAT(e.suggest(u"123", 0, 3, u""), ElementsAre(u"ру"));
}

TEST_F(SpellCheckEngineTest, SuggestFallsThroughToTheNextCheckerOnlyWhileEmpty) {
    add(u"en-US");                        // nothing to offer
    add(u"ru-RU")->suggestions = {u"x"};  // reached because the first answered nothing
    auto e = engine();
    // The tags tried are en-US, en and ru-RU. Unlike check, suggest does not filter by script, so
    // the Russian checker's Latin "x" is accepted.
    EXPECT_THAT(e.suggest(u"wrod", 0, 4, u"en"), ElementsAre(u"x"));
}

TEST_F(SpellCheckEngineTest, SuggestAnswersAtMostFiveDistinctNonEmptyStrings) {
    auto en = add(u"en-US");
    en->errors = {{0, 4, CorrectiveAction::replace, u"word"}};
    en->suggestions = {u"word", u"", u"wood", u"wood", u"ward", u"wold", u"worm", u"wore"};
    auto e = engine();
    // The replacement "word" comes first, its repeat and the empty string are dropped, "wood"
    // counts once, and "worm" is the fifth, so "wore" is cut.
    EXPECT_THAT(e.suggest(u"wrod", 0, 4, u"en"), ElementsAre(u"word", u"wood", u"ward", u"wold", u"worm"));
    // The replacement only counts for the corrective action "replace".
    en->errors = {{0, 4, CorrectiveAction::getSuggestions, u"zzz"}};
    EXPECT_THAT(e.suggest(u"wrod", 0, 4, u"en"), ElementsAre(u"word", u"wood", u"ward", u"wold", u"worm"));
    EXPECT_EQ(en->checkedTexts.back(), u"wrod");  // the word alone is checked
}

TEST_F(SpellCheckEngineTest, SuggestRejectsBadRanges) {
    add(u"en-US")->suggestions = {u"x"};
    auto e = engine();
    // A negative start, an empty range, a reversed one, an end past the 4 units, and a range
    // negative on both sides, as when both arguments are missing.
    const struct { std::int64_t start, end; } bad[] = {{-1, 2}, {2, 2}, {3, 2}, {0, 5}, {-1, -1}};
    for (auto [start, end] : bad)
        EXPECT_THAT(e.suggest(u"wrod", start, end, u"en"), IsEmpty()) << start << "," << end;
    EXPECT_THAT(e.suggest(u"", 0, 1, u"en"), IsEmpty());
    // An end equal to the text's length is valid because end is exclusive.
    EXPECT_THAT(e.suggest(u"wrod", 1, 4, u"en"), ElementsAre(u"x"));
}

TEST(ScriptFamily, OfTextAndTag) {
    EXPECT_EQ(SpellCheckEngine::familyOfText(u"abc"), ScriptFamily::en);
    // The Cyrillic letter decides even though it comes last.
    EXPECT_EQ(SpellCheckEngine::familyOfText(u"abcя"), ScriptFamily::ru);
    EXPECT_EQ(SpellCheckEngine::familyOfText(u"\u0500"), ScriptFamily::ru);  // Cyrillic supplement counts
    // "é" is neither an ASCII letter nor in the Cyrillic range, so it gives no family.
    EXPECT_EQ(SpellCheckEngine::familyOfText(u"123 é"), std::nullopt);
    EXPECT_EQ(SpellCheckEngine::familyOfTag(u"ru-RU"), ScriptFamily::ru);
    EXPECT_EQ(SpellCheckEngine::familyOfTag(u"en"), ScriptFamily::en);
    EXPECT_EQ(SpellCheckEngine::familyOfTag(u"de"), std::nullopt);
}

}  // namespace
}  // namespace vantor
