#pragma once
// Hangul syllables and the 2-set keyboard's jamo keys: breaking syllables into the keys that
// typed them, and assembling keys into syllables the way a 2-set input method does.

#include <string>
#include <string_view>

namespace vantor {

class Hangul {
public:
    // Syllables U+AC00..U+D7A3 become their compatibility jamo (compound vowels and finals split
    // into their two keys); everything else is copied.
    static std::u16string decompose(std::u16string_view text);

    // Runs of compatibility jamo become syllables; every other character ends the pending
    // syllable and is copied.
    static std::u16string compose(std::u16string_view text);

    // Table lookups shared by both directions; 0 / -1 when the character is not of that kind.
    static int initialIndex(char16_t jamo);
    static int vowelIndex(char16_t jamo);
    static int finalPosition(char16_t jamo);  // 1..27; compound finals included
    static bool isConsonant(char16_t jamo) { return initialIndex(jamo) >= 0 || finalPosition(jamo) > 0; }
    static char16_t compoundVowel(char16_t first, char16_t second);
    static char16_t compoundFinal(char16_t first, char16_t second);
};

}  // namespace vantor
