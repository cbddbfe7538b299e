#include "vantor/core/typing/text_ops.h"

#include <vector>

#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

struct LatinEntry {
    std::u16string_view latin;
    std::u16string_view cyrillic;
};

// Longest keys first is not needed for correctness (lookup is by exact key and length), but
// keeps the table readable next to the multi-letter rules it implements.
constexpr LatinEntry kLatinToCyrillic[] = {
    {u"shch", u"щ"}, {u"sch", u"щ"}, {u"zh", u"ж"}, {u"kh", u"х"}, {u"ts", u"ц"}, {u"ch", u"ч"},
    {u"sh", u"ш"},   {u"yo", u"ё"},  {u"yu", u"ю"}, {u"ya", u"я"}, {u"jo", u"ё"}, {u"ju", u"ю"},
    {u"ja", u"я"},   {u"a", u"а"},   {u"b", u"б"},  {u"c", u"ц"},  {u"d", u"д"},  {u"e", u"е"},
    {u"f", u"ф"},    {u"g", u"г"},   {u"h", u"х"},  {u"i", u"и"},  {u"j", u"й"},  {u"k", u"к"},
    {u"l", u"л"},    {u"m", u"м"},   {u"n", u"н"},  {u"o", u"о"},  {u"p", u"п"},  {u"q", u"к"},
    {u"r", u"р"},    {u"s", u"с"},   {u"t", u"т"},  {u"u", u"у"},  {u"v", u"в"},  {u"w", u"в"},
    {u"x", u"кс"},   {u"y", u"ы"},   {u"z", u"з"},
};

std::optional<std::u16string_view> latinLookup(std::u16string_view key) {
    for (const auto& e : kLatinToCyrillic)
        if (e.latin == key) return e.cyrillic;
    return std::nullopt;
}

// Replacements of а..я (index = code point - U+0430); ё is handled apart.
constexpr std::u16string_view kCyrillicToLatin[32] = {
    u"a", u"b", u"v", u"g", u"d", u"e",  u"zh", u"z",  u"i",  u"y",    u"k", u"l", u"m", u"n", u"o",  u"p",
    u"r", u"s", u"t", u"u", u"f", u"kh", u"ts", u"ch", u"sh", u"shch", u"",  u"y", u"",  u"e", u"yu", u"ya",
};

std::optional<std::u16string_view> cyrillicLookup(char32_t lower) {
    if (lower == U'ё') return u"yo";
    if (lower >= 0x0430 && lower <= 0x044F) return kCyrillicToLatin[lower - 0x0430];
    return std::nullopt;
}

bool isBasicCyrillicLetter(char32_t cp) {
    return (cp >= 0x0410 && cp <= 0x044F) || cp == U'ё' || cp == U'Ё';
}

// A neighbour decides "written in capitals" only when it has case.
std::optional<bool> capitalVote(const std::vector<runtime::CodePoint>& cps, std::size_t i) {
    if (i >= cps.size() || !runtime::hasCase(cps[i].value)) return std::nullopt;
    return runtime::isUpperCase(cps[i].value);
}

bool inCapitalWord(const std::vector<runtime::CodePoint>& cps, std::size_t i) {
    if (i > 0) {
        if (auto vote = capitalVote(cps, i - 1)) return *vote;
    }
    if (auto vote = capitalVote(cps, i + 1)) return *vote;
    return false;
}

}  // namespace

std::u16string TextOps::upper(std::u16string_view text) {
    return runtime::toUpper(text);
}

std::u16string TextOps::lower(std::u16string_view text) {
    return runtime::toLower(text);
}

std::u16string TextOps::translit(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isBasicCyrillicLetter(cp.value)) return cyrillicToLatin(text);
    return latinToCyrillic(text);
}

std::u16string TextOps::latinToCyrillic(std::u16string_view text) {
    std::vector<runtime::CodePoint> cps;
    std::vector<std::u16string> lowered;  // the lowercase form of each code point, computed once
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        cps.push_back(cp);
        lowered.push_back(runtime::toLower(text.substr(cp.offset, cp.length)));
    }
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    std::u16string key;
    while (i < cps.size()) {
        std::size_t matched = 0;
        std::u16string_view replacement;
        for (std::size_t len = std::min<std::size_t>(4, cps.size() - i); len >= 1 && matched == 0; --len) {
            key.clear();
            for (std::size_t k = i; k < i + len; ++k) key += lowered[k];
            if (key.size() > 4) continue;  // every table key is at most four ASCII letters
            if (auto hit = latinLookup(key)) {
                matched = len;
                replacement = *hit;
            }
        }
        if (matched == 0) {
            out.append(text.substr(cps[i].offset, cps[i].length));
            ++i;
            continue;
        }
        if (runtime::isLowerCase(cps[i].value))
            out.append(replacement);
        else
            out += runtime::toUpper(replacement);
        i += matched;
    }
    return out;
}

std::u16string TextOps::cyrillicToLatin(std::u16string_view text) {
    std::vector<runtime::CodePoint> cps;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) cps.push_back(cp);
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i].value;
        const char32_t lower = runtime::lowerOf(cp);
        auto replacement = cyrillicLookup(lower);
        if (!replacement) {
            out.append(text.substr(cps[i].offset, cps[i].length));
            continue;
        }
        if (replacement->empty()) continue;  // ъ and ь are dropped
        if (lower == cp) {
            out.append(*replacement);
        } else if (replacement->size() == 1 || inCapitalWord(cps, i)) {
            out += runtime::toUpper(*replacement);
        } else {
            out += runtime::toUpper(replacement->substr(0, 1));
            out.append(replacement->substr(1));
        }
    }
    return out;
}

std::optional<TextOps::Transform> TextOps::byName(std::string_view name) {
    if (name == "upper") return &TextOps::upper;
    if (name == "lower") return &TextOps::lower;
    if (name == "translit") return &TextOps::translit;
    return std::nullopt;
}

}  // namespace vantor
