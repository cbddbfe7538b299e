#include "vantor/core/judgement/eager_watch.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"
#include "vantor/core/judgement/tests/layout_fixtures.h"
#include "vantor/core/judgement/tests/rule_print.h"
#include "vantor/core/judgement/typed_text_replay.h"
#include "vantor/core/judgement/word_end_session.h"

namespace vantor {

namespace {

using runtime::u16;
using runtime::utf16ToUtf8;
namespace tl = testing_layouts;

// Types a word key by key through a session with eager conversion, as the fixer would, and
// records the steps that changed something.
struct TypedWord {
    std::string text;  // as the word stands when it ends
    std::vector<std::string> steps;
    std::string finished;  // after the word-end correction
};

TypedWord typeWord(WordEndSession& session, const std::string& keys) {
    TypedWord result;
    std::u16string word;
    for (char16_t c : u16(keys)) {
        if (std::optional<EagerWatch::Layouts> layouts = session.eagerLayouts())
            c = WordEnd::glyphAt(c, *layouts->from, *layouts->to).value_or(c);
        word.push_back(c);
        const EagerStep step = session.keyTyped(word);
        if (step.kind != EagerStepKind::noCandidate && step.kind != EagerStepKind::watching)
            result.steps.push_back(std::string(eagerStepName(step.kind)) + "@" + utf16ToUtf8(word));
        if (step.edits()) word = step.head + step.text;
    }
    result.text = utf16ToUtf8(word);
    result.finished = utf16ToUtf8(session.finish(WordEnd(WordEndKind::space, word)).text);
    return result;
}

class EagerWatchTest : public testing::Test {
protected:
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session{converter, lexicon};
};

TEST_F(EagerWatchTest, WordsTypedKeyByKey) {
    struct Case {
        const char* keys;
        const char* finished;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        // The conversion switches layouts, so the colon key gives a colon: the word-end
        // correction alone could not convert a word whose conversion brings in punctuation.
        {"ашдуЖ", "file:", {"convert@ашд", "confirmPunct@file:"}},
        // The question-mark key gives the Russian comma once the Russian layout is active.
        {"ghbdtn?", "привет,", {"convert@ghbd", "confirmPunct@привет,"}},
        // The letters stop fitting the conversion: back to the keys as typed, and no second try.
        {"Kufa,", "Kufa,", {"convert@Kuf", "rollback@Лгаф", "blocked@Kufa,"}},
        // A rollback gives back the characters typed, not their keys on the old layout: the full
        // stop the conversion kept stays a full stop (the Latin one's key would be ю), so the
        // word end still reads its key as the slash's.
        {"юпше.щ", ".git/o", {"convert@юпше.", "rollback@.git.o"}},
        {"hello", "hello", {}},
        {"ghbdtn-", "привет-", {"convert@ghbd", "confirmJoiner@привет-"}},
    };
    for (const Case& c : cases) {
        WordEndSession fresh(converter, lexicon);
        TypedWord typed = typeWord(fresh, c.keys);
        EXPECT_EQ(typed.finished, c.finished) << c.keys;
        EXPECT_EQ(typed.steps, c.steps) << c.keys;
        EXPECT_FALSE(fresh.eagerLayouts()) << "the word end clears the watch: " << c.keys;
    }
}

TEST_F(EagerWatchTest, WatchStatesAndTheirLayouts) {
    EagerWatch watch;
    const PhraseContext phrase;
    const AutoConvertPolicy policy(converter);
    EagerStep convert(EagerStepKind::convert, u"кто-", u"nj", u"то", tl::ru());
    convert.conversion = KeyboardLayoutConversion{u"то", tl::en(), tl::ru()};
    watch.apply(convert);
    ASSERT_TRUE(watch.layouts());
    EXPECT_EQ(watch.layouts()->to, tl::ru());

    EXPECT_EQ(watch.check(u"кто-тот", policy, converter, phrase, lexicon).kind, EagerStepKind::watching);
    EXPECT_EQ(watch.check(u"кто-тот", policy, converter, phrase, lexicon).kind, EagerStepKind::sameText);
    // Erasing into the head that was never converted ends the watch.
    const EagerStep erased = watch.check(u"кт", policy, converter, phrase, lexicon);
    EXPECT_EQ(erased.kind, EagerStepKind::erasedHead);
    watch.apply(erased);
    EXPECT_FALSE(watch.layouts());

    // A confirmed conversion still gives its layouts to the word end; a reset clears them.
    watch.apply(convert);
    watch.apply(EagerStep(EagerStepKind::typoKept));
    EXPECT_FALSE(watch.watching());
    EXPECT_TRUE(watch.typoKept());
    ASSERT_TRUE(watch.layouts());
    EXPECT_EQ(watch.layouts()->from, tl::en());
    watch.reset();
    EXPECT_FALSE(watch.layouts());
    EXPECT_FALSE(watch.typoKept());
}

TEST_F(EagerWatchTest, RollbackAndTypoTests) {
    EXPECT_FALSE(EagerWatch::rollbackDue(u"приве", *tl::ru(), lexicon));
    EXPECT_TRUE(EagerWatch::rollbackDue(u"привщщщ", *tl::ru(), lexicon));
    std::vector<std::u16string> allowed{u"привщщщина"};
    PersonalLexicon own([] { return std::vector<std::u16string>{}; }, [&] { return allowed; }, {}, converter);
    EXPECT_TRUE(EagerWatch::heldByLexicon(u"привщщ", own));
    EXPECT_FALSE(EagerWatch::rollbackDue(u"привщщ", *tl::ru(), own));
    EXPECT_FALSE(EagerWatch::heldByLexicon(u"...", own));

    struct Case {
        const char16_t* part;
        const char16_t* back;
        std::size_t eagerLength;
        bool typo;
    };
    const Case cases[] = {
        // A known target word, then letters whose source reading is hopeless: a typo.
        {u"приветщщщ", u"ghbdtnooo", 4, true},
        // The key after the target word is punctuation on the source layout: no typo.
        {u"привет,", u"ghbdtn?", 4, false},
        // The known target stretch is three letters or fewer: never a typo.
        {u"прищщщщ", u"ghbooo", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EagerWatch::typoInTarget(c.part, c.back, c.eagerLength, *tl::en(), *tl::ru()), c.typo)
            << utf16ToUtf8(c.part);
}

TEST_F(EagerWatchTest, ReplayConvertsMidWordOnlyWhenAsked) {
    std::vector<Rule> rules;
    auto run = [&](bool eager, const std::string& text) {
        WordEndSession fresh(converter, lexicon);
        TypedTextReplay replay(fresh, TypedTextReplay::Options{eager},
                               [&](const TypedTextReplay::WordReport& r) { rules.push_back(r.rule); });
        std::u16string out;
        replay.feed(u16(text), out);
        replay.finish(out);
        return utf16ToUtf8(out);
    };
    // Both reach file: — at the word's end because the colon's key gives Ж on the Russian layout
    // and the rest is a known word, mid-word because файл cannot begin as ашд.
    EXPECT_EQ(run(false, "ашдуЖ ghbdtn?\n"), "file: привет,\n");
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules.front(), Rule::targetKnownTailPunct);
    rules.clear();
    EXPECT_EQ(run(true, "ашдуЖ ghbdtn?\n"), "file: привет,\n");
    ASSERT_FALSE(rules.empty());
    EXPECT_NE(rules.front(), Rule::targetKnownTailPunct);
    // An unfinished word keeps what the eager conversion made of it: that is what is on screen.
    EXPECT_EQ(run(true, "ghbdtn"), "привет");
}

TEST_F(EagerWatchTest, KeptEagerWordCountsAsConvertedInThePhrase) {
    typeWord(session, "ашдуЖ");
    EXPECT_EQ(session.phrase().lastScript(), Script::latin);
    EXPECT_EQ(session.phrase().dominantLanguage(), "en");
}

}  // namespace
}  // namespace vantor
