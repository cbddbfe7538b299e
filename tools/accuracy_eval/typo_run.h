#pragma once
// The measuring run of typo correction: sentences typed correctly key by key into the simulated
// desktop, with one realistic typo in a share of the words (seeded), corrected by the real
// layout fixer with the real spell checker (Nuspell), and scored word by word.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/accuracy_eval/typing_simulation.h"

namespace vantor::accuracy {

struct TypoScore {
    std::uint64_t typoWords = 0;
    std::uint64_t fixedRight = 0;  // the word as meant came back
    // Changed into another word by a typo fix (same script) or by a layout conversion.
    std::uint64_t fixedWrong = 0, convertedWrong = 0;
    std::uint64_t correctWords = 0;
    // Typed right and changed all the same, by a typo fix or by a layout conversion.
    std::uint64_t correctChanged = 0, correctConverted = 0;
    std::map<std::string, std::uint64_t> typosByKind, rightByKind;
    // (typed, got) → count, for the examples printed under the table.
    std::map<std::pair<std::string, std::string>, int> wrongExamples, changedExamples;

    void add(const TypoScore& other);
};

// `sharePercent` of the words get a typo (only words of four letters or more can).
TypoScore evaluateTyposThroughFixer(const std::vector<std::string>& sentences, const LanguageSetup& setup,
                                    std::uint32_t seed, double sharePercent, bool eager);

}  // namespace vantor::accuracy
