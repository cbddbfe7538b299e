#pragma once
// What a key typed on one layout gives on the other: letters on digit keys, digits on
// punctuation keys, other letters with Shift.

#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_conversion.h"
#include "vantor/core/typing/conversion_candidate.h"

namespace vantor::key_letters {

// Digits left at the candidate's edges whose keys give letters on the target layout (Thai has
// letters on the digit keys): the conversion would glue them to its letters (06ททิง), so the
// digits were letters too and the part alone says nothing.
bool edgeDigitsAreLetters(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion);

// Punctuation at the candidate's edges whose keys give digits on the target layout (the Kazakh
// full stop is on the 7 key): a digit glued to the converted word was not what was typed for.
bool edgePunctMakesDigits(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion);

// A capital right after a small letter whose key gives, with Shift, another letter on the target
// layout than without it (T is თ and t is ტ on the Georgian one): Shift was pressed for that
// layout's letter, since a capital inside a word is rare where it was typed.
bool shiftGaveOtherLetter(std::u16string_view word, const KeyboardLayout& from, const KeyboardLayout& to);

}  // namespace vantor::key_letters
