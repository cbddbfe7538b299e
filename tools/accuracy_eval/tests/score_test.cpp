/*
 * Checks the scoring of hand-written sentences, where typed, meant and corrected text are all
 * given, so no correction runs here. sentenceOf builds the input, addSentence scores it, and
 * countsOf flattens the result so that one comparison covers the eight counters. The first test
 * scores single words, the second follows rules and examples through a sentence and a merge, and
 * the third checks the totals of a mixed sentence.
 */
#include "tools/accuracy_eval/score.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor::accuracy {
namespace {

using runtime::u16;

struct Word {
    const char* meant;
    const char* typed;
    const char* got;
    bool wrong;
};

// Fills the four lists in step, so index i is the same word in each, as addSentence needs. The
// rules stay a separate list because they skip empty words. Leaving them out stands for a
// correction that reported nothing.
TypedSentence sentenceOf(std::initializer_list<Word> words, std::vector<Rule> rules = {}) {
    TypedSentence s;
    for (const Word& w : words) {
        s.meant.push_back(u16(w.meant));
        s.typed.push_back(u16(w.typed));
        s.got.push_back(u16(w.got));
        s.wrong.push_back(w.wrong);
    }
    s.rules = std::move(rules);
    return s;
}

// The counters of one word, in the table's column order.
struct Counts {
    // The fields share one type and are filled by position, so a change of order here must also be
    // made in countsOf and in the rows of the table, or the numbers swap without a compile error.
    std::uint64_t wrong, restored, wrong3, restored3, letters3, wronglyConverted, correct, falseConversions;
    bool operator==(const Counts&) const = default;
};

Counts countsOf(const Score& s) {
    return {s.wrongWords,       s.restored,         s.wrongWords3,  s.restored3,
            s.lettersRestored3, s.wronglyConverted, s.correctWords, s.falseConversions};
}

// GoogleTest finds this through the namespace of Counts and uses it to print a failed comparison
// with named counters.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{wrong " << c.wrong << " restored " << c.restored << " wrong3 " << c.wrong3 << " restored3 "
        << c.restored3 << " letters3 " << c.letters3 << " wronglyConverted " << c.wronglyConverted
        << " correct " << c.correct << " false " << c.falseConversions << "}";
}

TEST(Score, CountsEachWordByWhatBecameOfIt) {
    const struct {
        const char* what;
        Word word;
        Counts counts;
    } cases[] = {
        {"mistyped, restored", {"привет", "ghbdtn", "привет", true}, {1, 1, 1, 1, 1, 0, 0, 0}},
        {"mistyped, left as typed", {"привет", "ghbdtn", "ghbdtn", true}, {1, 0, 1, 0, 0, 0, 0, 0}},
        // The letters came back but the comma did not: not restored, changed into something else.
        {"mistyped, letters only", {"привет,", "ghbdtn?", "привет?", true}, {1, 0, 1, 0, 1, 1, 0, 0}},
        {"mistyped, wrong word", {"привет", "ghbdtn", "пртвет", true}, {1, 0, 1, 0, 0, 1, 0, 0}},
        {"short mistyped, restored", {"мы", "vs", "мы", true}, {1, 1, 0, 0, 0, 0, 0, 0}},
        {"short mistyped, missed", {"мы", "vs", "vs", true}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"correct, kept", {"hello", "hello", "hello", false}, {0, 0, 0, 0, 0, 0, 1, 0}},
        {"correct, changed", {"hello", "hello", "руддщ", false}, {0, 0, 0, 0, 0, 0, 1, 1}},
        {"a number says nothing", {"2026", "2026", "2026", false}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a dash says nothing", {"-", "-", "=", true}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh Score for each row keeps the counts of one case out of the next.
        Score score;
        score.addSentence(sentenceOf({c.word}, {Rule::targetKnown}));
        EXPECT_EQ(countsOf(score), c.counts) << c.what;
    }
}

TEST(Score, ExamplesAndRulesGoWithTheirWords) {
    // Rules come one per typed word, numbers included, none for the empty word of a double space.
    const TypedSentence s =
        sentenceOf({{"2026", "2026", "2026", false},
                    {"hello", "hello", "руддщ", false},
                    {"", "", "", false},
                    {"привет", "ghbdtn", "ghbdtn", true},
                    {"мы", "vs", "vs", true}},
                   {Rule::noCandidate, Rule::targetKnown, Rule::sourceKnown, Rule::tooShort});
    Score score;
    // The rules pair up as "2026" with noCandidate, "hello" with targetKnown, "привет" with
    // sourceKnown and "мы" with tooShort. If the number or the empty word were handled wrongly,
    // the names checked below would shift by one.
    score.addSentence(s);
    const std::pair<std::string, std::string> falseExample{"hello", "руддщ"};
    const std::pair<std::string, std::string> missExample{"привет", "ghbdtn"};
    EXPECT_EQ(score.falseExamples, (std::map<std::pair<std::string, std::string>, int>{{falseExample, 1}}));
    EXPECT_EQ(score.falseRules, (std::map<std::string, int>{{"targetKnown", 1}}));
    // Misses of fewer than three letters are counted but not listed.
    EXPECT_EQ(score.missExamples, (std::map<std::pair<std::string, std::string>, int>{{missExample, 1}}));
    EXPECT_EQ(score.missRules, (std::map<std::string, int>{{"sourceKnown", 1}}));

    // Adding the same score twice doubles its counts: two mistyped words become four, and each
    // example seen once is seen twice.
    Score twice;
    twice.add(score);
    twice.add(score);
    EXPECT_EQ(countsOf(twice).wrong, 4u);
    EXPECT_EQ(twice.falseExamples.at(falseExample), 2);
    EXPECT_EQ(twice.missRules.at("sourceKnown"), 2);
}

TEST(Score, RecallAndFalseConversionsOverASentence) {
    // Half the mistyped long words restored, one correct word of three changed.
    const TypedSentence s = sentenceOf({{"привет", "ghbdtn", "привет", true},
                                        {"мир", "vbh", "vbh", true},
                                        {"git", "git", "пше", false},
                                        {"push", "push", "push", false},
                                        {"origin", "origin", "origin", false}});
    Score score;
    score.addSentence(s);
    // "привет" and "мир" are both mistyped and long enough for the columns of three or more
    // letters, and only the first came back, hence 2, 1, 2, 1, 1. "мир" was left as typed, so
    // nothing is wrongly converted. Three words were correct and "git" was changed, hence 3 and 1.
    EXPECT_EQ(countsOf(score), (Counts{2, 1, 2, 1, 1, 0, 3, 1}));
    // Without reports from the correction the rule is unknown.
    EXPECT_EQ(score.missRules, (std::map<std::string, int>{{"?", 1}}));
}

}  // namespace
}  // namespace vantor::accuracy
