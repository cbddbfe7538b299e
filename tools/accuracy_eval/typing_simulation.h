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
#include "tools/accuracy_eval/score.h"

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

// The setup on the correction's `layouts`: where they lack the file's layout of a language but
// have another one of it (us,am(phonetic) for Armenian), the user types on that one, as the
// desktop's layouts are the ones its keys give. Other layouts stay as they are.
LanguageSetup onLayouts(LanguageSetup setup, std::vector<LayoutRef> layouts);

// One sentence as the simulated user types it: word by word, what was meant, what the keys
// give, and which words were typed on the wrong layout.
struct PlannedSentence {
    std::vector<std::u16string> meant;
    std::vector<std::u16string> typed;
    std::vector<bool> wrong;
};

// The sentences under the scenario (the random choices come from `seed`).
std::vector<PlannedSentence> planSentences(const std::vector<std::string>& sentences,
                                           const LanguageSetup& setup, Scenario scenario, std::uint32_t seed,
                                           const KeyboardLayoutConverter& converter);

// The words of a line cut at each space (empty words kept, so places line up).
std::vector<std::u16string> splitSpaces(std::u16string_view line);

// Types every sentence under the scenario and scores the outcome. Sentences are typed one per
// line, in order, as one text.
// With `eager`, the correction also converts mid-word, as the fixer does by default.
Score evaluate(const std::vector<std::string>& sentences, const LanguageSetup& setup, Scenario scenario,
               std::uint32_t seed, bool eager = false);

}  // namespace vantor::accuracy
