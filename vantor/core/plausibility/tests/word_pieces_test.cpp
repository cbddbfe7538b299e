/*
 * Checks how text is judged by its pieces: WordSegmenter cuts Thai, which is written without
 * spaces, and WordPlausibility answers from pieces, stems or syllables. The segmenter tests come
 * first, since the Thai rows of the table below rest on the same cutting. Whatever needs the Thai
 * dictionary asks cuts("th") first and is skipped where the build has none.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "runtime/utf.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {
namespace {

using runtime::u16;
using WP = WordPlausibility;

TEST(WordSegmenterTest, CutsThaiIntoPiecesThatCoverTheText) {
    if (!WordSegmenter::cuts("th")) GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    const std::u16string text = u16("ผมไปโรงเรียน");
    const std::vector<std::u16string_view> pieces = WordSegmenter::split(text, "th");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], u16("ผม"));
    EXPECT_EQ(pieces[1], u16("ไป"));
    EXPECT_EQ(pieces[2], u16("โรงเรียน"));
    // Joined in order, the pieces of 2, 2 and 8 UTF-16 units must give back all 12, with no gap or
    // overlap. The start value is an owning string because the sum takes its type and is appended
    // to.
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::u16string(),
                              [](std::u16string all, std::u16string_view p) { return all.append(p); }),
              text);
}

TEST(WordSegmenterTest, LeavesLanguagesWithSpacesAndEmptyTextAlone) {
    if (!WordSegmenter::cuts("th")) GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    EXPECT_TRUE(WordSegmenter::cuts("th"));
    EXPECT_FALSE(WordSegmenter::cuts("en"));
    // A language that is not cut gives no pieces at all, not the whole text as one piece.
    EXPECT_TRUE(WordSegmenter::split(u"helloworld", "en").empty());
    EXPECT_TRUE(WordSegmenter::split(u"", "th").empty());
}

TEST(WordSegmenterTest, CutsAgainAfterAnEarlierText) {
    if (!WordSegmenter::cuts("th")) GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    // The iterator is reused: the second text must not see the first.
    const std::u16string first = u16("ผมไปโรงเรียน");
    const std::u16string second = u16("ไป");
    // The result is dropped: this call only leaves the iterator set on a longer text.
    WordSegmenter::split(first, "th");
    const std::vector<std::u16string_view> pieces = WordSegmenter::split(second, "th");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], second);
}

// One word with the expected answer of each of the three judgements, so a row also shows which of
// them must stay false.
struct PieceCase {
    const char* word;
    Script script;
    bool knownRun;
    bool knownStem;
    bool wholeSyllables;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of PieceCase;
// failures then show the word.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.word;
}

class WordPiecesTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(WordPiecesTest, JudgesTheWordByItsPieces) {
    const PieceCase& c = GetParam();
    // Only the Thai rows depend on the dictionary; the Korean and Latin ones run in every build.
    if (c.script == Script::thai && !WordSegmenter::cuts("th"))
        GTEST_SKIP() << "this build has no Thai dictionary to cut runs with";
    const std::u16string word = u16(c.word);
    EXPECT_EQ(WP::isKnownWordRun(word, c.script), c.knownRun);
    EXPECT_EQ(WP::isKnownStemWithEnding(word, c.script), c.knownStem);
    EXPECT_EQ(WP::isWholeSyllables(word, c.script), c.wholeSyllables);
}

// The Korean rows separate the last two answers: 헤겔은 is made of whole syllables though its stem is
// not known, while ㅌㅂㅋ퓨 fails on its loose jamo. 세 is a whole syllable, yet one alone is not
// enough.
INSTANTIATE_TEST_SUITE_P(ThaiAndKorean, WordPiecesTest,
                         ::testing::Values(
                             // Thai: known pieces make a known run; a single word is no run.
                             PieceCase{"ผมไปโรงเรียน", Script::thai, true, false, false},
                             PieceCase{"“ผมไปโรงเรียน”", Script::thai, true, false, false},
                             PieceCase{"โรงเรียน", Script::thai, false, false, false},
                             // Thai letters that make no words.
                             PieceCase{"ฅฅฅฆฆฆฌฌฌ", Script::thai, false, false, false},
                             // Korean: noun + particle, verb stem + ending, a name, stray jamo.
                             PieceCase{"세금과", Script::hangul, false, true, true},
                             PieceCase{"관리들이", Script::hangul, false, true, true},
                             PieceCase{"헤겔은", Script::hangul, false, false, true},
                             PieceCase{"ㅌㅂㅋ퓨", Script::hangul, false, false, false},
                             PieceCase{"세", Script::hangul, false, false, false},
                             // Other scripts are never judged this way.
                             PieceCase{"schoolbus", Script::latin, false, false, false}));

}  // namespace
}  // namespace vantor
