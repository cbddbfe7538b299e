/*
 * Feeds typed text through TypedTextReplay and compares the output with what conversion at word
 * ends should leave. The replay passes finished words to a WordEndSession, which also holds the
 * phrase context, so several tests look at the session or reset it between runs. A report sink
 * collects one entry for each judged word. The last tests cover eager conversion with accent keys
 * and call the session directly for a compound word.
 */
#include "vantor/core/judgement/typed_text_replay.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/tests/rule_print.h"

namespace vantor {

namespace {

using runtime::u16;
using runtime::utf16ToUtf8;

// Declaration order matters here: the lexicon is built from the converter, the session from both,
// and the replay from the session.
class TypedTextReplayTest : public testing::Test {
protected:
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session{converter, lexicon};
    std::vector<TypedTextReplay::WordReport> reports;
    TypedTextReplay replay{session, [this](const TypedTextReplay::WordReport& r) { reports.push_back(r); }};

    std::string run(const std::string& text, std::size_t chunk = 0) {
        std::u16string in = u16(text);
        std::u16string out;
        // Zero means one chunk for the whole text. The added 1 keeps the step above zero for empty
        // text, and a six-unit word gets a step of 7.
        if (chunk == 0) chunk = in.size() + 1;
        for (std::size_t i = 0; i < in.size(); i += chunk)
            replay.feed(std::u16string_view(in).substr(i, chunk), out);
        // finish writes out a word that no separator has ended, exactly as typed, and abandons it
        // in the session. The phrase stays, so a later run can continue it.
        replay.finish(out);
        return utf16ToUtf8(out);
    }
};

TEST_F(TypedTextReplayTest, ConvertsOnlyFinishedWordsAndKeepsWhitespace) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The \x01 escape stops before v only because v is no hex digit; a letter from a to f there
    // would become part of the escape.
    const Case cases[] = {
        {"ghbdtn vbh\n", "привет мир\n"},
        {"ghbdtn  \t vbh\r\n", "привет  \t мир\r\n"},  // runs of separators pass through
        {"ghbdtn", "ghbdtn"},                          // no word end arrived: stays as typed
        {"hello world\n", "hello world\n"},
        {"", ""},
        {"   \n\n", "   \n\n"},
        {"ghbdtn\x01vbh ", "ghbdtn\x01мир "},  // a control character drops the word unjudged
    };
    for (const Case& c : cases) {
        TypedTextReplayTest::SetUp();
        EXPECT_EQ(run(c.in), c.out) << c.in;
    }
}

TEST_F(TypedTextReplayTest, ChunkBoundariesDoNotMatter) {
    const std::string text = "ghbdtn vbh, rfr ltkf?\nhello world\n\nb z nen\n";
    std::string whole = run(text);
    // Steps of 1, 2 and 3 cut inside ghbdtn. A step of 7 ends the first chunk right after its
    // space and then cuts rfr after two letters, so the replay has to carry a partial word between
    // feed calls.
    for (std::size_t chunk : {1u, 2u, 3u, 7u}) {
        TypedTextReplay fresh(session);
        std::u16string in = u16(text);
        std::u16string out;
        // The session is shared with the earlier runs, so the phrase is cleared to give each chunk
        // size the same starting context.
        session.resetPhrase();
        for (std::size_t i = 0; i < in.size(); i += chunk)
            fresh.feed(std::u16string_view(in).substr(i, chunk), out);
        fresh.finish(out);
        EXPECT_EQ(utf16ToUtf8(out), whole) << chunk;
    }
}

TEST_F(TypedTextReplayTest, ReportsShapesNeverWords) {
    run("ghbdtn hello\n");
    ASSERT_EQ(reports.size(), 2u);
    // The shape is taken from the word as typed, before conversion, so it says latin although the
    // output is Cyrillic.
    EXPECT_EQ(reports[0].shape, "<6 latin>");
    EXPECT_EQ(reports[0].rule, Rule::targetKnown);
    EXPECT_TRUE(reports[0].converted);
    EXPECT_EQ(reports[1].shape, "<5 latin>");
    EXPECT_EQ(reports[1].rule, Rule::sourceKnown);
    EXPECT_FALSE(reports[1].converted);
}

TEST_F(TypedTextReplayTest, PhraseContextCarriesAcrossLinesAndResetsAtBlankLines) {
    run("ghbdtn\n");
    EXPECT_EQ(session.phrase().lastText(), u"привет");  // the converted word is remembered
    EXPECT_EQ(session.phrase().lastScript(), Script::cyrillic);
    run("vbh\n");
    EXPECT_EQ(session.phrase().words().size(), 2u);  // the next line continues the phrase
    // Spaces do not count as text on the line, so the newline after them finds the line blank and
    // resets the phrase.
    run("  \n");
    EXPECT_EQ(session.phrase().lastText(), std::nullopt);  // a blank line starts a new one
}

TEST_F(TypedTextReplayTest, OverlongRunsPassThroughUnjudged) {
    std::string longRun(TypedTextReplay::kMaxWordUnits + 10, 'g');
    EXPECT_EQ(run(longRun + " ghbdtn "), longRun + " привет ");
    // Only ghbdtn is reported: the long run is dropped without a verdict once it exceeds the
    // limit, and the space after it ends the pass-through state.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TypedTextReplayTest, OverlongRunsComeOutExactlyAsTypedEvenWhenEagerConversionStartedOnThem) {
    std::string longRun;
    while (longRun.size() <= TypedTextReplay::kMaxWordUnits) longRun += "ghbdtn";
    // With eager conversion the word buffer may already hold converted letters, so the replay must
    // restore the typed ones before it drops the run. Without it the buffer is still the typed
    // text.
    for (const bool eager : {false, true}) {
        session.resetPhrase();
        TypedTextReplay fresh(session, TypedTextReplay::Options{eager});
        std::u16string out;
        fresh.feed(u16(longRun + " ghbdtn "), out);
        fresh.finish(out);
        EXPECT_EQ(utf16ToUtf8(out), longRun + " привет ") << (eager ? "eager" : "word end only");
    }
}

// After a conversion mid-word the Greek layout is active: its accent key gives nothing until
// the next letter, which it accents.
TEST(TypedTextReplayEagerTest, TheAccentKeyOfTheNewLayoutAccentsTheNextLetter) {
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), BuiltinLayouts::byId("el-mac")});
    const PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session(converter, lexicon);
    TypedTextReplay replay(session, TypedTextReplay::Options{true});
    std::u16string out;
    // In kalhm;era the semicolon is held back and then joins the e key's letter to give έ. The
    // word pro:i;on uses two different accent keys, giving ϊ and then ό.
    replay.feed(u"kalhm;era dhmokrat;ia pro:i;on\n", out);
    EXPECT_EQ(utf16ToUtf8(out), "καλημέρα δημοκρατία προϊόν\n");
}

TEST(WordEndSessionTest, CompoundTailKeepsItsHead) {
    KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    PersonalLexicon lexicon = PersonalLexicon::empty(converter);
    WordEndSession session(converter, lexicon);
    // Only the tail nj needs converting, but the outcome text must be the whole word, with the
    // Cyrillic head and hyphen unchanged.
    WordEndOutcome outcome = session.finish(WordEnd(WordEndKind::space, u"кто-nj"));
    EXPECT_TRUE(outcome.converted);
    EXPECT_EQ(outcome.text, u"кто-то");
}

}  // namespace
}  // namespace vantor
