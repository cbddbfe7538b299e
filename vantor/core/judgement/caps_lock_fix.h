#pragma once
// Recognises words typed with Caps Lock on by accident (Shift pressed out of habit for the
// first letter gives hELLO) and flips their case back.

#include <string>
#include <string_view>

namespace vantor {

class CapsLockFix {
public:
    // The word shows the Caps Lock pattern: a lower-case first cased letter, every further
    // cased letter upper case, at least three cased letters and no uncased letter.
    static bool inverted(std::u16string_view word);

    // The case of every cased letter flipped; everything else copied unchanged.
    static std::u16string swapCase(std::u16string_view text);

    // Latin, Greek, Cyrillic and Armenian letters: the scripts with upper and lower case.
    static bool isCasedLetter(char32_t cp);
};

}  // namespace vantor
