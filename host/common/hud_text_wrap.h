#pragma once
// How the HUD's text breaks into lines inside its box: between words, at line feeds, and
// inside a word only when the word alone is wider than the box. Pure; the desktop measures.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The width of a piece of UTF-8 text in the font the HUD draws with.
using TextWidthFn = std::function<int(std::string_view)>;

// The lines of `text` (UTF-8), each at most `maxWidth` wide unless it is a single character;
// runs of spaces between words collapse to one, an empty paragraph stays an empty line.
std::vector<std::string> wrapHudText(std::string_view text, int maxWidth, const TextWidthFn& widthOf);

}  // namespace vantor
