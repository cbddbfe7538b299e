#pragma once
// A simulated user: sentences typed with some words on the wrong layout, replayed through the
// word-end correction exactly as `vantor-text fix` replays a text, and scored word by word.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout_converter.h"

namespace vantor::accuracy {

enum class Scenario {
    wholeSentence,  // a: every word of the sentence on the wrong layout
    someWords,      // b: 20% of the words on the wrong layout, chosen at random (seeded)
    typedCorrectly  // c: every word typed on its own layout
};

char scenarioLetter(Scenario scenario);

// The languages of one corpus file: the layouts the correction chooses among, and for each
// script the layout its words are meant on.
struct LanguageSetup {
    std::vector<LayoutRef> layouts;
    std::map<Script, LayoutRef> intended;  // a word of this script is meant on this layout
    std::map<Script, LayoutRef> wrong;     // and typed by mistake on this one
    // The scripts whose words the simulated user types on the wrong layout: the file's own
    // language; both for mixed text.
    std::set<Script> mistyped;
};

// The setup for a corpus file named by its language ("ru", "en", "mixed_ru_en", "uk", ...);
// nothing for an unknown name.
std::optional<LanguageSetup> setupFor(const std::string& name);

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

    std::map<std::string, int> missRules;   // rule behind each miss of 3+ letters
    std::map<std::string, int> falseRules;  // rule behind each false conversion

    void add(const Score& other);
};

// Types every sentence under the scenario and scores the outcome. Sentences are typed one per
// line, in order, as one text.
// With `eager`, the correction also converts mid-word, as the fixer does by default.
Score evaluate(const std::vector<std::string>& sentences, const LanguageSetup& setup, Scenario scenario,
               std::uint32_t seed, bool eager = false);

}  // namespace vantor::accuracy
