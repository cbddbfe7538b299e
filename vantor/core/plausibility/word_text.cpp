#include "vantor/core/plausibility/word_text.h"

#include <algorithm>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/word_chars.h"

namespace vantor::word_text {

std::u16string_view stripEdges(std::u16string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end) {
        const runtime::CodePoint cp = runtime::codePointAt(text, start);
        if (word_chars::isWordLetter(cp.value)) break;
        start += cp.length;
    }
    while (end > start) {
        const runtime::CodePoint cp = runtime::codePointBefore(text, end);
        if (word_chars::isWordLetter(cp.value)) break;
        end -= cp.length;
    }
    return text.substr(start, end - start);
}

std::u16string normalize(std::u16string_view word) {
    std::u16string lower = runtime::toLower(word);
    // The word lists hold no marks inside words (Armenian ՛ ՜ ՞), no tatweel and no Arabic vowel
    // marks (their sources' forms with them taken out), so the lookups take them out too.
    std::erase_if(lower, [](char16_t c) {
        return word_chars::isInWordMark(c) || word_chars::isTatweel(c) || word_chars::isArabicMark(c);
    });
    // The lists write Hebrew acronyms with the gershayim (עו״ד); text often has a quote there.
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (lower[i] == u'"' && word_chars::isAcronymMark(lower, i)) lower[i] = word_chars::kGershayim;
    // Their apostrophes are ASCII (п'ять); layouts and typesetting give ʼ and ’ in its place.
    std::replace_if(
        lower.begin(), lower.end(), [](char16_t c) { return c == u'\u02BC' || c == u'\u2019'; }, u'\'');
    return std::u16string(stripEdges(lower));
}

std::vector<std::u16string_view> splitAtJoiners(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (word_chars::isJoiner(cp.value)) {
            parts.push_back(text.substr(start, cp.offset - start));
            start = cp.offset + cp.length;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::size_t> codePointOffsets(std::u16string_view text) {
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    for (runtime::CodePoint cp : runtime::CodePoints(text)) offsets.push_back(cp.offset);
    offsets.push_back(text.size());
    return offsets;
}

namespace {

// Russian text mostly writes ё as е, so the lists hold few trigrams with ё: one missing is
// looked up with е.
bool hasTrigram(const LanguageTables& tables, char32_t a, char32_t b, char32_t c, bool withForms) {
    const auto has = [&](char32_t x, char32_t y, char32_t z) {
        return tables.hasTrigram(x, y, z) || (withForms && tables.hasFormTrigram(x, y, z));
    };
    if (has(a, b, c)) return true;
    const auto plain = [](char32_t x) { return x == U'ё' ? U'е' : x; };
    if (a != U'ё' && b != U'ё' && c != U'ё') return false;
    return has(plain(a), plain(b), plain(c));
}

// Walks the trigrams of "^" + part (+ "$"), calling miss(position) for each absent one;
// stops early when miss returns false.
template <typename Miss>
void walkTrigrams(const LanguageTables& tables, std::u16string_view part, bool closed, bool withForms,
                  Miss miss) {
    char32_t a = u'^';
    char32_t b = 0;
    bool haveB = false;
    int position = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(part)) {
        if (!haveB) {
            b = cp.value;
            haveB = true;
            continue;
        }
        if (!hasTrigram(tables, a, b, cp.value, withForms) && !miss(position)) return;
        ++position;
        a = b;
        b = cp.value;
    }
    if (closed && haveB && !hasTrigram(tables, a, b, u'$', withForms)) miss(position);
}

}  // namespace

bool trigramsKnown(const LanguageTables& tables, std::u16string_view part, bool closed) {
    bool known = true;
    walkTrigrams(tables, part, closed, false, [&](int) {
        known = false;
        return false;
    });
    return known;
}

std::vector<int> missingTrigrams(const LanguageTables& tables, std::u16string_view text, bool closed,
                                 bool withForms) {
    std::vector<int> misses;
    walkTrigrams(tables, text, closed, withForms, [&](int position) {
        misses.push_back(position);
        return true;
    });
    return misses;
}

std::span<const std::string_view> languageCodesOf(Script script) {
    static constexpr std::string_view latin[] = {"en"};
    static constexpr std::string_view cyrillic[] = {"ru", "uk", "be", "kk"};
    static constexpr std::string_view hebrew[] = {"he"};
    static constexpr std::string_view greek[] = {"el"};
    static constexpr std::string_view thai[] = {"th"};
    static constexpr std::string_view armenian[] = {"hy"};
    static constexpr std::string_view georgian[] = {"ka"};
    static constexpr std::string_view arabic[] = {"ar", "fa"};
    static constexpr std::string_view hangul[] = {"ko"};
    switch (script) {
        case Script::latin:
            return latin;
        case Script::cyrillic:
            return cyrillic;
        case Script::hebrew:
            return hebrew;
        case Script::greek:
            return greek;
        case Script::thai:
            return thai;
        case Script::armenian:
            return armenian;
        case Script::georgian:
            return georgian;
        case Script::arabic:
            return arabic;
        case Script::hangul:
            return hangul;
    }
    return {};
}

LanguageSet::LanguageSet(Script script, std::string_view language) {
    if (!language.empty()) {
        if (const LanguageTables* tables = LanguageTables::of(language)) items_[size_++] = tables;
        return;
    }
    for (std::string_view code : languageCodesOf(script))
        if (const LanguageTables* tables = LanguageTables::of(code); tables && size_ < items_.size())
            items_[size_++] = tables;
}

}  // namespace vantor::word_text
