#include "tools/accuracy_eval/typing_simulation.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor::accuracy {
namespace {

using runtime::u16;

// The simulated user presses the keys of every letter: an accented Greek letter is the accent
// key and then the letter, as on a real Greek keyboard.
TEST(TypingSimulation, AccentedLettersAreTypedWithTheAccentKey) {
    const std::optional<LanguageSetup> setup = setupFor("el");
    ASSERT_TRUE(setup);
    const KeyboardLayoutConverter converter(setup->layouts);
    const std::vector<PlannedSentence> planned =
        planSentences({"Όταν από το προϊόν 5"}, *setup, Scenario::wholeSentence, 1, converter);
    ASSERT_EQ(planned.size(), 1u);
    const std::vector<std::u16string> typed = {u";Otan", u"ap;o", u"to", u"pro:i;on", u"5"};
    EXPECT_EQ(planned[0].typed, typed);
    EXPECT_EQ(planned[0].wrong, (std::vector<bool>{true, true, true, true, false}));
}

}  // namespace
}  // namespace vantor::accuracy
