/*
 * Checks that a code point maps to the script it belongs to or to nothing, and that a script
 * survives the trip to its name and back.
 */
#include "keyboard_layout_kit/script.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(ScriptOfRune, LettersOfEveryScript) {
    const struct {
        char32_t cp;
        Script script;
    } letters[] = {{U'A', Script::latin},    {U'я', Script::cyrillic},  {U'ש', Script::hebrew},
                   {U'ω', Script::greek},    {U'ก', Script::thai},      {U'ա', Script::armenian},
                   {U'ა', Script::georgian}, {U'ب', Script::arabic},    {U'한', Script::hangul},
                   {U'ә', Script::cyrillic}, {U'ї', Script::cyrillic},  {0x052F, Script::cyrillic},
                   {U'ㄱ', Script::hangul},  {0x1C90, Script::georgian}};
    for (auto [cp, script] : letters) {
        // Asserted before the dereference below: an empty result ends the test here instead of
        // being read.
        ASSERT_TRUE(scriptOfRune(cp)) << std::hex << static_cast<uint32_t>(cp);
        EXPECT_EQ(*scriptOfRune(cp), script) << std::hex << static_cast<uint32_t>(cp);
    }
}

// é gives nothing although it is a Latin letter, and U+D7A4 lies just past the last Hangul
// syllable, U+D7A3.
TEST(ScriptOfRune, NonLetters) {
    for (char32_t cp : {U'é', U'5', U'-', U' ', U'\U0001F600', char32_t(0x0590), char32_t(0x05F3),
                        char32_t(0x066A), char32_t(0xD7A4), char32_t(0)})
        EXPECT_FALSE(scriptOfRune(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(ScriptOfRune, NamesRoundTrip) {
    // Casting each index relies on the Script values running from 0 to kScriptCount - 1 without
    // gaps.
    for (int i = 0; i < kScriptCount; ++i) {
        auto script = static_cast<Script>(i);
        EXPECT_EQ(scriptFromName(scriptName(script)), script);
    }
    EXPECT_FALSE(scriptFromName("klingon"));
}

}  // namespace
}  // namespace vantor
