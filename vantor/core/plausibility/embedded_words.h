#pragma once
// The built-in word data, generated at build time from data/words/.

#include <cstddef>
#include <span>
#include <string_view>

namespace vantor {

// One language's data: UTF-8 text cut into pieces that, joined, give one space-separated string.
struct EmbeddedLanguage {
    std::string_view code;  // "en"
    const std::string_view* wordPieces;
    std::size_t wordPieceCount;
    std::size_t wordCount;
    const std::string_view* trigramPieces;
    std::size_t trigramPieceCount;
    std::size_t trigramCount;
};

// The thirteen languages in table order: en, ru, uk, be, kk, he, el, th, hy, ka, ar, fa, ko.
std::span<const EmbeddedLanguage> embeddedLanguages();

}  // namespace vantor
