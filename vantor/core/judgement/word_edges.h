#pragma once
// What stands at a finished word's edges, around its letters: the punctuation there, and the
// edges mapped to the layout a conversion goes to.

#include <string>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "vantor/core/typing/conversion_candidate.h"
#include "vantor/core/typing/word_end.h"

namespace vantor::word_edges {

// Edges that ordinary punctuation rarely makes: no opening bracket or quote before the letters,
// nothing that ends a clause or closes a bracket or quote after them (it. stays it., to` does not).
bool unusual(const WordEnd& end);
// Punctuation that ends a clause or closes a round bracket at the word's edges.
bool hasSentencePunct(const WordEnd& end);
// The candidate's conversion with its head and tail mapped to the conversion's target layout.
std::u16string mapped(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion);

}  // namespace vantor::word_edges
