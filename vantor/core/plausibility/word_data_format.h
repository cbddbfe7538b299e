#pragma once
// The layout of the word data file, written by tools/word_tables/generate.py. Little-endian.
//
//   header   magic "VNTWORDS", u32 version, u32 language count
//   entries  one per language, in table order (en, ru, uk, be, kk, he, el, th, hy, ka, ar, fa, ko),
//            then as many again in the same order, coded "en+", "ru+", ...: each language's
//            further forms, looked up as known words (never searched by prefix), with the trigrams
//            of theirs that the base lacks, asked only by the near-plausible test,
//            then a third time, coded "en#", ...: each language's most frequent forms in frequency
//            order (word i has rank i; empty where the language has no ranks)
//   arrays   each 8-aligned, at the offsets the entries give:
//            text      u16: every word in UTF-16, back to back, in sorted order (ranked: by rank)
//            starts    u32: word i spans [starts[i], starts[i + 1]) of the text
//            slots     u32: open-addressing index by FNV-1a of the word's units; the low 24 bits
//                      hold the word number + 1 (0: empty slot), the top 8 bits the hash's top byte
//            trigrams  u64: open-addressing set of packed trigrams (21 bits per code point), 0 empty
//            alphabet  u16: the sorted distinct letters of the words

#include <cstdint>

namespace vantor::word_data_format {

inline constexpr char kMagic[8] = {'V', 'N', 'T', 'W', 'O', 'R', 'D', 'S'};
inline constexpr std::uint32_t kVersion = 3;
inline constexpr std::uint32_t kWordBits = 24;
inline constexpr std::uint32_t kWordMask = (1u << kWordBits) - 1;

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t languageCount;
};

struct Section {
    std::uint64_t offset;  // from the start of the file
    std::uint64_t count;   // elements, not bytes
};

struct Entry {
    char code[8];  // "en", zero-padded
    Section text;
    Section starts;
    Section slots;
    Section trigrams;
    Section alphabet;
    std::uint64_t wordCount;
    std::uint64_t trigramCount;
};

static_assert(sizeof(Header) == 16 && sizeof(Entry) == 104, "the layout has no padding");

}  // namespace vantor::word_data_format
