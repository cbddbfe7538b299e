#pragma once
// The evaluator's sentences typed key by key into the simulated desktop, reported by the real
// host channels and corrected by the real layout fixer: the same table as the text replay,
// measured on the program's own path.

#include <cstdint>
#include <string>
#include <vector>

#include "host/sim/sim_desktop.h"
#include "tools/accuracy_eval/typing_simulation.h"

namespace vantor {
class LayoutFixer;
namespace testing {
class FixerHarness;
}
}  // namespace vantor

namespace vantor::accuracy {

// The keyboard the simulated user has: each layout the words are meant or mistyped on, as an
// installed layout whose handle carries its language.
std::vector<SimLayout> installedFor(const LanguageSetup& setup);

// Starts the fixer on the harness's desktop with a fresh window, and makes the desktop carry out
// edits at once, as both runs through the fixer need.
void startTyping(testing::FixerHarness& harness, LayoutFixer& fixer);

// `spell`: the system spell checker answers the fixer (Nuspell with the dictionaries installed),
// as it does for a user with typo fixing on; without it the fixer hears no answer.
Score evaluateThroughFixer(const std::vector<std::string>& sentences, const LanguageSetup& setup,
                           Scenario scenario, std::uint32_t seed, bool eager, bool spell = false);

}  // namespace vantor::accuracy
