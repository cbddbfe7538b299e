/*
 * Decides whether two Russian words are forms of one word by cutting endings from a fixed list,
 * without a dictionary. stem shortens one word, derives checks that the other continues that stem
 * with a listed ending, and sameLemma tries this both ways.
 */
#include "vantor/core/judgement/ru_stem.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vantor {

namespace {

// The size must match the number of entries: with fewer, the array would end in empty views.
constexpr std::array<std::u16string_view, 86> kSuffixes = {
    u"ими", u"ыми", u"ого", u"его", u"ому", u"ему", u"ых",  u"их",  u"ую",   u"юю",  u"ая",  u"яя",  u"ое",
    u"ее",  u"ые",  u"ие",  u"ый",  u"ий",  u"ой",  u"ым",  u"им",  u"иями", u"ями", u"ами", u"иях", u"ях",
    u"ах",  u"иям", u"ям",  u"ам",  u"ией", u"ей",  u"ом",  u"ем",  u"ов",   u"ев",  u"ия",  u"ья",  u"ью",
    u"ье",  u"ии",  u"ьи",  u"а",   u"я",   u"ы",   u"и",   u"у",   u"ю",    u"е",   u"о",   u"ь",   u"ться",
    u"тся", u"ешь", u"ишь", u"ете", u"ите", u"ала", u"ила", u"али", u"или",  u"ало", u"ило", u"ать", u"ить",
    u"еть", u"ять", u"уть", u"ют",  u"ут",  u"ат",  u"ят",  u"ет",  u"ит",   u"ла",  u"ло",  u"ли",  u"ал",
    u"ил",  u"ел",  u"ть",  u"ти",  u"ся",  u"сь",  u"л",   u"й"};

// Longest first; built once.
const std::vector<std::u16string_view>& byLength() {
    static const std::vector<std::u16string_view> sorted = [] {
        std::vector<std::u16string_view> v(kSuffixes.begin(), kSuffixes.end());
        // Order among equal lengths does not affect stem, as two different endings of one length
        // cannot both end the same word.
        std::stable_sort(v.begin(), v.end(), [](auto a, auto b) { return a.size() > b.size(); });
        return v;
    }();
    return sorted;
}

bool isSuffix(std::u16string_view s) {
    return std::find(kSuffixes.begin(), kSuffixes.end(), s) != kSuffixes.end();
}

}  // namespace

std::span<const std::u16string_view> RuStem::suffixes() {
    return kSuffixes;
}

bool RuStem::isCyrillicWord(std::u16string_view word) {
    if (word.empty()) return false;
    // ё lies outside the range а to я and needs its own test. A capital or hyphen rejects the
    // word.
    for (char16_t c : word)
        if (!((c >= u'а' && c <= u'я') || c == u'ё')) return false;
    return true;
}

std::optional<std::u16string> RuStem::stem(std::u16string_view word) {
    if (!isCyrillicWord(word)) return std::nullopt;
    // Every letter of the range is one UTF-16 unit, so unit counts are character counts.
    for (std::u16string_view suffix : byLength()) {
        // At least four letters must remain, or a shorter ending is tried: домами cannot lose ами,
        // so it loses и and gives домам.
        if (word.size() > suffix.size() + 3 && word.ends_with(suffix))
            return std::u16string(word.substr(0, word.size() - suffix.size()));
    }
    return std::u16string(word);
}

bool RuStem::derives(std::u16string_view a, const std::optional<std::u16string>& stemOfB) {
    // A stem of three letters or fewer matches nothing, so дом and дома stay different words.
    if (!stemOfB || stemOfB->size() <= 3 || !a.starts_with(*stemOfB)) return false;
    std::u16string_view rest = a.substr(stemOfB->size());
    return rest.empty() || isSuffix(rest);
}

bool RuStem::sameLemma(std::u16string_view a, std::u16string_view b) {
    // Both directions are needed: привет is cut to прив, which leaves еты of приветы, no ending,
    // but приветы is cut to привет, which matches.
    return a == b || derives(a, stem(b)) || derives(b, stem(a));
}

}  // namespace vantor
