/*
 * Converts between Hangul syllables and the jamo keys that type them, using the arithmetic order
 * of the Unicode syllable block. Decomposition divides a syllable's offset into table positions
 * and splits compounds through the pair tables. Composition feeds one character at a time into a
 * single pending syllable, which is flushed when the next character cannot extend it. Both
 * directions share the same tables, so their order must stay that of the Unicode block.
 */
#include "keyboard_layout_kit/hangul.h"

#include <array>
#include <cstdint>

#include "runtime/utf.h"

namespace vantor {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kVowelCount = 21;
constexpr int kFinalCount = 28;

constexpr char16_t kInitials[] = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr char16_t kVowels[] = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
// Position 0 is "no final"; the table starts at position 1.
constexpr char16_t kFinals[] = u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

struct Pair {
    char16_t first;
    char16_t second;
    char16_t joined;
};

// Two keys that make one vowel; read backwards this is the vowel split.
constexpr Pair kVowelPairs[] = {{u'ㅗ', u'ㅏ', u'ㅘ'}, {u'ㅗ', u'ㅐ', u'ㅙ'}, {u'ㅗ', u'ㅣ', u'ㅚ'},
                                {u'ㅜ', u'ㅓ', u'ㅝ'}, {u'ㅜ', u'ㅔ', u'ㅞ'}, {u'ㅜ', u'ㅣ', u'ㅟ'},
                                {u'ㅡ', u'ㅣ', u'ㅢ'}};
// Two keys that make one final; read backwards this is the final split.
constexpr Pair kFinalPairs[] = {{u'ㄱ', u'ㅅ', u'ㄳ'}, {u'ㄴ', u'ㅈ', u'ㄵ'}, {u'ㄴ', u'ㅎ', u'ㄶ'},
                                {u'ㄹ', u'ㄱ', u'ㄺ'}, {u'ㄹ', u'ㅁ', u'ㄻ'}, {u'ㄹ', u'ㅂ', u'ㄼ'},
                                {u'ㄹ', u'ㅅ', u'ㄽ'}, {u'ㄹ', u'ㅌ', u'ㄾ'}, {u'ㄹ', u'ㅍ', u'ㄿ'},
                                {u'ㄹ', u'ㅎ', u'ㅀ'}, {u'ㅂ', u'ㅅ', u'ㅄ'}};

// Compatibility jamo U+3131..U+3163: one slot each, so every table lookup is a single index.
constexpr char16_t kFirstJamo = 0x3131;
constexpr char16_t kLastJamo = 0x3163;
using JamoTable = std::array<std::int8_t, kLastJamo - kFirstJamo + 1>;

template <std::size_t N>
constexpr JamoTable positionsOf(const char16_t (&table)[N]) {
    // Absent jamo need -1 because 0 is a real index, that of ㄱ or ㅏ.
    JamoTable positions{};
    for (auto& p : positions) p = -1;
    // N counts the literal's closing zero, which must not be used as a jamo.
    for (std::size_t i = 0; i + 1 < N; ++i) positions[table[i] - kFirstJamo] = static_cast<std::int8_t>(i);
    return positions;
}

constexpr JamoTable kInitialIndex = positionsOf(kInitials);
constexpr JamoTable kVowelIndex = positionsOf(kVowels);
constexpr JamoTable kFinalIndex = positionsOf(kFinals);

int lookup(const JamoTable& table, char16_t c) {
    return c >= kFirstJamo && c <= kLastJamo ? table[c - kFirstJamo] : -1;
}

const Pair* splitOf(const Pair* begin, const Pair* end, char16_t joined) {
    for (const Pair* p = begin; p != end; ++p)
        if (p->joined == joined) return p;
    return nullptr;
}

void writeSplit(std::u16string& out, char16_t jamo, const Pair* begin, const Pair* end) {
    if (const Pair* pair = splitOf(begin, end, jamo)) {
        out.push_back(pair->first);
        out.push_back(pair->second);
    } else {
        out.push_back(jamo);
    }
}

// The syllable being assembled by compose: 0 means "not pending".
class Pending {
public:
    explicit Pending(std::u16string& out) : out_(out) {}

    char16_t initial = 0;
    char16_t vowel = 0;
    char16_t final = 0;

    bool any() const { return initial || vowel || final; }

    // Writes the pending jamo and empties all three slots; with nothing pending it writes nothing.
    // For ㅎ, ㅏ, ㄴ the indexes are 18, 0 and 4, so the offset is (18 * 21 + 0) * 28 + 4 = 10588 and
    // the result is U+D55C, 한.
    void flush() {
        const int i = Hangul::initialIndex(initial);
        const int v = Hangul::vowelIndex(vowel);
        if (i >= 0 && v >= 0) {
            const int f = final ? Hangul::finalPosition(final) : 0;
            out_.push_back(static_cast<char16_t>(kFirstSyllable + (i * kVowelCount + v) * kFinalCount + f));
        } else {
            // No syllable can be built from a lone jamo, or from an initial such as ㄳ that exists
            // only as a final, so the parts go out as they are.
            for (char16_t c : {initial, vowel, final})
                if (c) out_.push_back(c);
        }
        initial = vowel = final = 0;
    }

private:
    std::u16string& out_;
};

}  // namespace

int Hangul::initialIndex(char16_t jamo) {
    return lookup(kInitialIndex, jamo);
}
int Hangul::vowelIndex(char16_t jamo) {
    return lookup(kVowelIndex, jamo);
}
int Hangul::finalPosition(char16_t jamo) {
    // The shift turns "not found" into 0 and ㄱ into 1, matching the syllable formula, where 0
    // means no final.
    return lookup(kFinalIndex, jamo) + 1;
}

char16_t Hangul::compoundVowel(char16_t first, char16_t second) {
    // Order matters: ㅗ then ㅏ gives ㅘ, while ㅏ then ㅗ gives 0.
    for (const Pair& p : kVowelPairs)
        if (p.first == first && p.second == second) return p.joined;
    return 0;
}

char16_t Hangul::compoundFinal(char16_t first, char16_t second) {
    for (const Pair& p : kFinalPairs)
        if (p.first == first && p.second == second) return p.joined;
    return 0;
}

std::u16string Hangul::decompose(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() * 3);
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (cp.value < kFirstSyllable || cp.value > kLastSyllable) {
            out.append(text.substr(cp.offset, cp.length));
            continue;
        }
        // 값 is U+AC12, offset 18: initial 0 is ㄱ, vowel 0 is ㅏ, and final 18 is `kFinals[17]`, ㅄ,
        // which splits, giving ㄱㅏㅂㅅ.
        const auto a = static_cast<int>(cp.value - kFirstSyllable);
        out.push_back(kInitials[a / (kVowelCount * kFinalCount)]);
        writeSplit(out, kVowels[(a % (kVowelCount * kFinalCount)) / kFinalCount], std::begin(kVowelPairs),
                   std::end(kVowelPairs));
        if (const int f = a % kFinalCount; f != 0)
            writeSplit(out, kFinals[f - 1], std::begin(kFinalPairs), std::end(kFinalPairs));
    }
    return out;
}

std::u16string Hangul::compose(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    Pending pending(out);
    for (const runtime::CodePoint cp : runtime::CodePoints(text)) {
        // Jamo are all in the BMP; anything wider is an "other" character.
        const char16_t c = cp.value <= 0xFFFF ? static_cast<char16_t>(cp.value) : 0;
        if (c && isConsonant(c)) {
            if (!pending.initial || !pending.vowel) {
                // A lone vowel or lone initial is finished before c starts a new syllable;
                // keeping a lone vowel pending would put c in front of it.
                if (pending.any()) pending.flush();
                pending.initial = c;
            } else if (pending.final) {
                // A final that is already compound never joins again, so a third consonant starts
                // a new syllable.
                if (const char16_t joined = compoundFinal(pending.final, c)) {
                    pending.final = joined;
                } else {
                    pending.flush();
                    pending.initial = c;
                }
            } else if (finalPosition(c) > 0) {
                // Only provisional: a vowel coming next takes this consonant away again.
                pending.final = c;
            } else {  // ㄸ, ㅃ, ㅉ never end a syllable
                pending.flush();
                pending.initial = c;
            }
        } else if (c && vowelIndex(c) >= 0) {
            char16_t vowel = c;
            if (pending.initial && pending.vowel && pending.final) {
                // The final was the next syllable's initial after all.
                char16_t moved = pending.final;
                // ㄱㅏㅂㅅ is pending as 값; a following ㅣ splits ㅄ, leaving 갑 and starting 시. A final
                // without a pair, such as ㄴ or ㄲ, moves whole.
                if (const Pair* pair =
                        splitOf(std::begin(kFinalPairs), std::end(kFinalPairs), pending.final)) {
                    pending.final = pair->first;
                    moved = pair->second;
                } else {
                    pending.final = 0;
                }
                // The flush clears every slot, so the moved consonant is stored only afterwards.
                pending.flush();
                pending.initial = moved;
            } else if (pending.vowel) {
                // This also joins vowels that have no initial: ㅗ then ㅏ waits as ㅘ. When they do
                // not join, the new vowel is left pending alone, so ㄱㅏㅏ gives 가ㅏ.
                if (const char16_t joined = compoundVowel(pending.vowel, c))
                    vowel = joined;
                else
                    pending.flush();
            }
            pending.vowel = vowel;
        } else {
            pending.flush();
            // Copies the source slice rather than `c`, which is 0 for characters beyond the BMP.
            out.append(text.substr(cp.offset, cp.length));
        }
    }
    // The last syllable has no following character to push it out.
    pending.flush();
    return out;
}

}  // namespace vantor
