#pragma once
// The evaluator's counting: each word of a sentence, as the user meant it, as the keys typed it
// and as the correction left it, scored as restored, missed, wrongly converted or falsely
// converted.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vantor/core/plausibility/rule.h"

namespace vantor::accuracy {

// One sentence after the correction, word by word (all four lists have a word's place).
struct TypedSentence {
    std::vector<std::u16string> meant;  // what the user meant to type
    std::vector<std::u16string> typed;  // what the keys gave
    std::vector<std::u16string> got;    // what the correction left
    std::vector<bool> wrong;            // typed on the wrong layout
    std::vector<Rule> rules;            // the rule of each typed word that is not empty, in order
};

struct Score {
    std::uint64_t wrongWords = 0;   // typed on the wrong layout
    std::uint64_t restored = 0;     // ... and restored exactly
    std::uint64_t wrongWords3 = 0;  // the same, words of three or more letters
    std::uint64_t restored3 = 0;
    std::uint64_t lettersRestored3 = 0;  // the letters restored, whatever became of punctuation
    std::uint64_t wronglyConverted = 0;  // ... changed into something else
    std::uint64_t correctWords = 0;      // typed on their own layout
    std::uint64_t falseConversions = 0;  // ... and changed
    std::map<std::pair<std::string, std::string>, int> falseExamples;  // (meant, became) → count
    std::map<std::pair<std::string, std::string>, int> missExamples;  // (meant, left as) → count; 3+ letters

    // The rule behind the latest of each example.
    std::map<std::pair<std::string, std::string>, std::string> exampleRules;
    std::map<std::string, int> missRules;   // rule behind each miss of 3+ letters
    std::map<std::string, int> falseRules;  // rule behind each false conversion

    void add(const Score& other);
    // Scores every word of `sentence` with a letter in it; numbers and dashes say nothing.
    void addSentence(const TypedSentence& sentence);
};

}  // namespace vantor::accuracy
