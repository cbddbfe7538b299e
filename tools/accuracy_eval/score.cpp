/*
 * Turns corrected sentences into counters and example maps. addSentence sorts each word that has a
 * letter first by whether it was typed on the wrong layout, then by comparing the text left with
 * the text meant. add folds another total into this one. Both build on what the Score already
 * holds, so one object can gather a whole run.
 */
#include "tools/accuracy_eval/score.h"

#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"
#include "vantor/core/typing/word_end.h"

namespace vantor::accuracy {

namespace {

std::size_t letters(std::u16string_view word) {
    std::size_t n = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(word))
        if (isLetter(cp.value)) ++n;
    return n;
}

}  // namespace

void Score::add(const Score& o) {
    wrongWords += o.wrongWords;
    restored += o.restored;
    wrongWords3 += o.wrongWords3;
    restored3 += o.restored3;
    lettersRestored3 += o.lettersRestored3;
    wronglyConverted += o.wronglyConverted;
    correctWords += o.correctWords;
    falseConversions += o.falseConversions;
    for (const auto& [k, v] : o.falseExamples) falseExamples[k] += v;
    for (const auto& [k, v] : o.missExamples) missExamples[k] += v;
    // Assigned, not summed: when both sides know an example, the rule from o wins.
    for (const auto& [k, v] : o.exampleRules) exampleRules[k] = v;
    for (const auto& [k, v] : o.missRules) missRules[k] += v;
    for (const auto& [k, v] : o.falseRules) falseRules[k] += v;
}

void Score::addSentence(const TypedSentence& s) {
    std::size_t nextRule = 0;
    for (std::size_t i = 0; i < s.meant.size(); ++i) {
        std::string rule =
            s.typed[i].empty() || nextRule >= s.rules.size() ? "?" : std::string(ruleName(s.rules[nextRule]));
        // Steps before the letter check, so "2026" still uses up its rule and the words after it
        // keep theirs. An empty typed word has no rule and must not step.
        if (!s.typed[i].empty()) ++nextRule;
        if (letters(s.meant[i]) == 0) continue;  // numbers and dashes say nothing
        auto example = [&] {
            return std::make_pair(runtime::utf16ToUtf8(s.meant[i]), runtime::utf16ToUtf8(s.got[i]));
        };
        if (s.wrong[i]) {
            const bool longWord = letters(s.meant[i]) >= 3;
            ++wrongWords;
            if (longWord) ++wrongWords3;
            // Compares without the punctuation around the word: "привет?" for "привет," counts
            // here but not as restored.
            if (longWord && WordEnd::split(s.got[i]).core == WordEnd::split(s.meant[i]).core)
                ++lettersRestored3;
            if (s.got[i] == s.meant[i]) {
                ++restored;
                if (longWord) ++restored3;
            } else {
                // A word left just as typed is a plain miss, not a wrong conversion.
                if (s.got[i] != s.typed[i]) ++wronglyConverted;
                if (longWord) {
                    ++missExamples[example()];
                    exampleRules[example()] = rule;
                    ++missRules[rule];
                }
            }
        } else {
            ++correctWords;
            if (s.got[i] != s.meant[i]) {
                ++falseConversions;
                ++falseExamples[example()];
                exampleRules[example()] = rule;
                ++falseRules[rule];
            }
        }
    }
}

}  // namespace vantor::accuracy
