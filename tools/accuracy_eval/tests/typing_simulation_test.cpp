#include "tools/accuracy_eval/typing_simulation.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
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

// ASCII punctuation and typeset apostrophes that the user's layout lacks are typed as the
// layout's own look-alike, and that is what the user meant; punctuation the layout has stays as
// written.
TEST(TypingSimulation, PunctuationTheLayoutLacksIsItsLookAlike) {
    const struct {
        const char* file;
        const char* sentence;
        const char* meant;  // the first word
    } cases[] = {
        {"ar", "ذلك, 5", "ذلك،"},
        {"ru", "Да, 5", "Да,"},
        // The Ukrainian layout has ʼ for the apostrophe, whether written ' or ’.
        {"uk", "п’ять 5", "пʼять"},
        {"uk", "п'ять 5", "пʼять"},
    };
    for (const auto& c : cases) {
        const std::optional<LanguageSetup> setup = setupFor(c.file);
        ASSERT_TRUE(setup);
        const KeyboardLayoutConverter converter(setup->layouts);
        for (Scenario scenario : {Scenario::wholeSentence, Scenario::typedCorrectly}) {
            const std::vector<PlannedSentence> planned =
                planSentences({c.sentence}, *setup, scenario, 1, converter);
            ASSERT_EQ(planned.size(), 1u);
            EXPECT_EQ(planned[0].meant[0], u16(c.meant)) << c.file;
        }
    }
}

// The user types on the desktop's layouts: another layout of the file's language in the
// correction's list replaces the file's own one on both sides; a list without one changes nothing.
TEST(TypingSimulation, TheCorrectionsLayoutsAreTheOnesTypedOn) {
    const auto id = [](const char* layoutId) { return BuiltinLayouts::byId(layoutId); };
    const struct {
        const char* file;
        std::vector<LayoutRef> layouts;
        Script script;
        LayoutRef intended;
        LayoutRef wrong;
    } cases[] = {
        {"ru", {id("en"), id("ru-mac")}, Script::cyrillic, id("ru-mac"), id("en")},
        {"ru", {id("en"), id("ru-mac")}, Script::latin, id("en"), id("ru-mac")},
        {"ru", {id("en"), id("ru-mac"), id("ru")}, Script::cyrillic, id("ru"), id("en")},
        {"uk", {id("en"), id("ru")}, Script::cyrillic, id("uk-mac"), id("en")},
        {"hy", {id("en"), id("ru")}, Script::armenian, id("hy-mac"), id("en")},
        {"hy", {id("en"), id("ru")}, Script::latin, id("en"), id("hy-mac")},
    };
    for (const auto& c : cases) {
        const std::optional<LanguageSetup> setup = setupFor(c.file);
        ASSERT_TRUE(setup);
        const LanguageSetup on = onLayouts(*setup, c.layouts);
        EXPECT_EQ(on.layouts, c.layouts);
        EXPECT_EQ(on.intended.at(c.script), c.intended) << c.file << " " << c.layouts.back()->id;
        EXPECT_EQ(on.wrong.at(c.script), c.wrong) << c.file << " " << c.layouts.back()->id;
    }
}

}  // namespace
}  // namespace vantor::accuracy
