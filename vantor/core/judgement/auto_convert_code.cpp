// Code and technical names typed on a layout of another script: identifiers, paths, quoted
// names, calls. Their letters are English words and their punctuation is ASCII, so every key
// of the token was meant on the Latin layout, the punctuation keys included (ё, э, ю and б give
// `, ', . and , there).
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Printable ASCII only: code, paths and markup.
bool isAsciiCode(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c > u' ' && c < 0x7F; });
}

// How a run of the name's letters reads in English: a known word or abbreviation, a plausible
// sequence, or neither. A camel name (JGit, LicenseRef) reads as its parts; a part of one
// letter says nothing.
enum class PieceFit { known, plausible, none };

// What speaks for the name: a known word of four letters or more among its pieces, a plausible
// piece long enough not to be one by chance, or a hex literal (0x40). A known word of three letters needs two
// marks around it (.git., "xml"): one mark's key before three letters is often a capital's
// (>pta for Юзеф); a camel name's break counts as one (JGit.). A long piece one trigram short
// of plausible needs two marks whose keys are letters where typed (`thumbnails`): quotes typed
// as such around a rare word say nothing. Abbreviations fit but prove nothing: three capitals
// make one of some language too often.
struct Evidence {
    bool found = false;
    bool shortKnown = false;
    bool longNearlyPlausible = false;
    std::size_t camelBreaks = 0;
};

constexpr std::size_t kLongNearlyPlausible = 8;

constexpr std::size_t kLongPlausible = 5;

PieceFit fitOfPart(std::u16string_view part, const KeyboardLayout& to, Evidence& evidence) {
    if (WP::isKnownWord(part, to.script, to.lang)) {
        if (part.size() >= 4) evidence.found = true;
        if (part.size() == 3) evidence.shortKnown = true;
        return PieceFit::known;
    }
    if (WP::isKnownAbbreviation(part, to.script, to.lang)) return PieceFit::known;
    if (!WP::isPlausible(part, to.script, to.lang)) {
        // Names are often clipped or glued words (execve, tblspc): one trigram amiss still fits,
        // though it proves nothing.
        const std::optional<std::vector<int>> misses =
            WP::impossibleTrigramPositions(part, to.script, to.lang);
        if (!misses || misses->size() > 1) return PieceFit::none;
        if (part.size() >= kLongNearlyPlausible) evidence.longNearlyPlausible = true;
        return PieceFit::plausible;
    }
    if (part.size() >= kLongPlausible) evidence.found = true;
    return PieceFit::plausible;
}

PieceFit fitOf(std::u16string_view piece, const KeyboardLayout& to, Evidence& evidence) {
    const std::optional<std::vector<std::u16string>> camel = WP::camelParts(piece);
    std::vector<std::u16string> parts = camel ? *camel : std::vector<std::u16string>{std::u16string(piece)};
    evidence.camelBreaks += parts.size() - 1;
    PieceFit worst = PieceFit::known;
    for (const std::u16string& part : parts) {
        if (part.size() < 2) continue;
        worst = std::max(worst, fitOfPart(part, to, evidence));
    }
    return worst;
}

constexpr std::size_t kShortCapitals = 4;

// The longest token that lettersNoInitials takes: an abbreviation's or a command's length.
constexpr std::size_t kShortLetters = 5;

// Seven hex digits or more between the marks, digits and letters both among them: a commit or
// an address.
constexpr std::size_t kHexDigits = 7;

bool isHexNumber(std::u16string_view text) {
    const auto alnum = [](char16_t c) { return (c >= u'0' && c <= u'9') || isAsciiLetter(c); };
    while (!text.empty() && !alnum(text.front())) text.remove_prefix(1);
    while (!text.empty() && !alnum(text.back())) text.remove_suffix(1);
    std::size_t digits = 0;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c < u'a' || c > u'f')
            return false;
    }
    return text.size() >= kHexDigits && digits > 0 && digits < text.size();
}

// Where C-style hex literals stand (0x40, [0xff]): `0x` at the start of a run of letters and
// digits, then two hex digits or more up to the run's end. Their letters are digits.
std::vector<bool> hexLiteralUnits(std::u16string_view text) {
    const auto isHex = [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    const auto alnum = [](char16_t c) { return (c >= u'0' && c <= u'9') || isAsciiLetter(c); };
    std::vector<bool> inside(text.size(), false);
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (text[i] != u'0' || text[i + 1] != u'x' || (i > 0 && alnum(text[i - 1]))) continue;
        std::size_t j = i + 2;
        while (j < text.size() && isHex(text[j])) ++j;
        if (j - (i + 2) < 2 || (j < text.size() && alnum(text[j]))) continue;
        std::fill(inside.begin() + static_cast<std::ptrdiff_t>(i),
                  inside.begin() + static_cast<std::ptrdiff_t>(j), true);
        i = j;
    }
    return inside;
}

// The first layout of `script` and the first Latin one: a token typed in that script was meant on
// the Latin one.
std::pair<LayoutRef, LayoutRef> firstLayoutsOf(const std::vector<LayoutRef>& layouts, Script script) {
    LayoutRef from;
    LayoutRef to;
    for (const LayoutRef& layout : layouts) {
        if (!from && layout->script == script) from = layout;
        if (!to && layout->script == Script::latin) to = layout;
    }
    return {from, to};
}

bool isCapitals(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return runtime::isUpperCase(c); });
}

}  // namespace

std::optional<Verdict> AutoConvertPolicy::codeName(const WordEnd& end, const LayoutRef& eagerFrom,
                                                   const LayoutRef& eagerTo) const {
    const std::u16string& typed = end.typed();
    LayoutRef from;
    LayoutRef to;
    // After a switch to the Latin layout mid-word, the letters before it are the other
    // layout's (КЕС_AIE_OFF): only they are converted.
    const bool switched = eagerFrom && eagerTo && eagerTo->script == Script::latin;
    if (switched) {
        from = eagerFrom;
        to = eagerTo;
    } else {
        const std::optional<Script> script = WP::singleScript(typed);
        if (!script || *script == Script::latin) return std::nullopt;
        std::tie(from, to) = firstLayoutsOf(converter_->layouts(), *script);
    }
    if (!from || !to) return std::nullopt;
    // Key by key: the full stop typed on the Russian layout is the slash's key. Marks before the
    // first Latin letter were typed before the switch.
    std::u16string text;
    bool latinSeen = false;
    for (char16_t c : typed) {
        const std::optional<Script> script = scriptOfRune(c);
        latinSeen = latinSeen || script == Script::latin;
        const bool typedOnFrom =
            !switched || script == std::optional<Script>(from->script) || (!script && !latinSeen);
        text.push_back(typedOnFrom ? WordEnd::glyphAt(c, *from, *to).value_or(c) : c);
    }
    // Letters alone the gate has judged already.
    if (text == typed || !isAsciiCode(text) || std::all_of(text.begin(), text.end(), isAsciiLetter) ||
        WP::isKnownWord(end.core(), from->script, from->lang))
        return std::nullopt;
    if (isHexNumber(text))
        return Verdict(Rule::targetCodeName, text, KeyboardLayoutConversion{text, from, to}, end);

    // The pieces of the name between its punctuation and digits, and the stretches of the
    // typed token they came from (one key, one code unit on either side).
    Evidence evidence;
    const std::vector<bool> hex = hexLiteralUnits(text);
    evidence.found = std::find(hex.begin(), hex.end(), true) != hex.end();
    std::size_t marks = 0;
    std::size_t letterKeyMarks = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!isAsciiLetter(text[i])) {
            ++marks;
            if (isLetter(typed[i])) ++letterKeyMarks;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && isAsciiLetter(text[j])) ++j;
        const std::u16string_view piece = std::u16string_view(text).substr(i, j - i);
        const std::u16string_view keys = std::u16string_view(typed).substr(i, j - i);
        const bool hexDigits = hex[i];
        i = j;
        if (hexDigits) continue;
        // Letters come from letter keys only (the Persian non-joiner's key gives a Latin letter).
        if (!WordEnd::isAllLetters(keys)) return std::nullopt;
        if (piece.size() == 1) continue;
        // Every piece reads as English and none as a word where it was typed; a piece plausible
        // there (пше for git) is outweighed only by a known word.
        const PieceFit fit = fitOf(piece, *to, evidence);
        // Capitals are an abbreviation's (ICMP_SOURCE_QUENCH): no language lists them all, so a
        // short run of them fits unless it is one where typed.
        if (isCapitals(keys)) {
            if (WP::isKnownAbbreviation(keys, from->script, from->lang)) return std::nullopt;
            if (fit != PieceFit::none || keys.size() <= kShortCapitals) continue;
        }
        if (fit == PieceFit::none || WP::isKnownWord(keys, from->script, from->lang) ||
            (fit != PieceFit::known && WP::isPlausible(keys, from->script, from->lang)))
            return std::nullopt;
    }
    if (!(evidence.found || (evidence.shortKnown && marks + evidence.camelBreaks >= 2) ||
          (evidence.longNearlyPlausible && letterKeyMarks >= 2)))
        return std::nullopt;
    // Typed as one run of letters (ё and ю are letters there), the token must read as no word
    // of its own: only then are its letters' keys punctuation.
    if (WordEnd::isAllLetters(end.core()) && (WP::isPlausible(end.core(), from->script, from->lang) ||
                                              WP::isNearKnownWord(end.core(), from->script, from->lang)))
        return std::nullopt;
    return Verdict(Rule::targetCodeName, text, KeyboardLayoutConversion{text, from, to}, end);
}

std::optional<Verdict> AutoConvertPolicy::lettersNoInitials(const WordEnd& end) const {
    const std::u16string core = end.core();
    const std::optional<Script> script = WP::singleScript(core);
    const bool capitals = judgement_text::isCapsAbbreviation(core);
    const std::size_t letters = runtime::codePointCount(core);
    // A Hangul syllable is no letter: many begin few words.
    if (!script || *script == Script::latin || *script == Script::hangul || !WordEnd::isAllLetters(core) ||
        letters < 2 || letters > kShortLetters)
        return std::nullopt;
    const auto [from, to] = firstLayoutsOf(converter_->layouts(), *script);
    if (!from || !to || WP::isKnownAbbreviation(core, from->script, from->lang) ||
        WP::isKnownWord(core, from->script, from->lang))
        return std::nullopt;
    // Capitals are initials, each of them a word's start; other letters only begin the word.
    const KeyboardLayout& source = *from;
    const auto rare = [&source](char16_t c) { return WP::isRareInitial(c, source.script, source.lang); };
    if (capitals ? !std::any_of(core.begin(), core.end(), rare) : !rare(core.front())) return std::nullopt;
    // A word one typo away from a known one had its typo there, at its start too (ьыло for было).
    if (!capitals) {
        if (WP::isNearKnownWord(core, from->script, from->lang)) return std::nullopt;
        std::u16string other = runtime::toLower(core);
        for (char16_t letter : WP::alphabet(from->lang)) {
            other[0] = letter;
            if (WP::isKnownWord(other, from->script, from->lang)) return std::nullopt;
        }
    }
    const std::u16string converted = converter_->convert(core, *from, *to);
    if (!std::all_of(converted.begin(), converted.end(), isAsciiLetter) ||
        (capitals && !isCapitals(converted)))
        return std::nullopt;
    const std::u16string text =
        WordEnd::mapEdge(end.lead(), *from, *to) + converted + WordEnd::mapEdge(end.tail(), *from, *to);
    return Verdict(Rule::sourceNoInitials, text, KeyboardLayoutConversion{text, from, to}, end);
}

std::optional<Verdict> AutoConvertPolicy::dottedInitials(const WordEnd& end) const {
    const std::u16string& typed = end.typed();
    const std::optional<Script> script = WP::singleScript(typed);
    if (!script || *script == Script::latin) return std::nullopt;
    const auto [from, to] = firstLayoutsOf(converter_->layouts(), *script);
    if (!from || !to) return std::nullopt;
    // Capitals each followed by the key of the Latin full stop, which gives a small letter where
    // typed (ю on the Russian layout): ЦюРюЫю. No word of a language with capitals is written so.
    std::u16string text;
    for (std::size_t i = 0; i < typed.size(); i += 2) {
        if (i + 1 >= typed.size() || !runtime::isUpperCase(typed[i]) || !runtime::isLowerCase(typed[i + 1]))
            return std::nullopt;
        const std::optional<char16_t> letter = WordEnd::glyphAt(typed[i], *from, *to);
        const std::optional<char16_t> stop = WordEnd::glyphAt(typed[i + 1], *from, *to);
        if (!letter || !isAsciiLetter(*letter) || stop != std::optional<char16_t>(u'.')) return std::nullopt;
        text += {*letter, u'.'};
    }
    if (text.size() < 4 || WP::isKnownWord(typed, from->script, from->lang)) return std::nullopt;
    return Verdict(Rule::targetDottedInitials, text, KeyboardLayoutConversion{text, from, to}, end);
}

std::optional<Verdict> AutoConvertPolicy::identifierInOneScript(const WordEnd& end, const Verdict& verdict,
                                                                const LayoutRef& eagerFrom,
                                                                const LayoutRef& eagerTo) const {
    // The word as it would stand, and the layouts its Latin letters were converted between.
    std::u16string result;
    LayoutRef from;
    LayoutRef to;
    if (verdict.fires()) {
        if (!verdict.text || !verdict.conversion || !verdict.end || verdict.parts) return std::nullopt;
        result = verdict.prefix + *verdict.text;
        if (result.size() != end.typed().size() && !verdict.headOnly) return std::nullopt;
        from = verdict.conversion->from;
        to = verdict.conversion->to;
    } else if (eagerFrom && eagerTo) {
        result = end.typed();
        from = eagerFrom;
        to = eagerTo;
    }
    if (!from || !to || to->script != Script::latin || from->script == Script::latin) return std::nullopt;
    const std::u16string core = WordEnd::split(result).core;
    if (core.find(u'_') == std::u16string::npos) return std::nullopt;
    std::u16string text;
    bool latin = false;
    bool other = false;
    for (char16_t c : result) {
        if (scriptOfRune(c) == std::optional<Script>(from->script)) {
            const std::optional<char16_t> glyph = WordEnd::glyphAt(c, *from, *to);
            if (!glyph) return std::nullopt;
            text.push_back(*glyph);
            other = true;
        } else {
            latin = latin || isAsciiLetter(c);
            text.push_back(c);
        }
    }
    if (!latin || !other) return std::nullopt;
    const std::u16string name = WordEnd::split(text).core;
    const auto identifierChar = [](char16_t c) {
        return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
    };
    if (name.size() != core.size() || !std::all_of(name.begin(), name.end(), identifierChar))
        return std::nullopt;
    return Verdict(Rule::identifierOneScript, text, KeyboardLayoutConversion{text, from, to}, end);
}

std::optional<Verdict> AutoConvertPolicy::shortAbbreviation(const WordEnd& end,
                                                            const std::set<Script>& phraseScripts) const {
    // Small letters after the capitals whose keys give punctuation (РДДб is HLL,) end it.
    std::u16string_view core = end.core();
    const std::optional<Script> script = WP::singleScript(core);
    if (!script || *script == Script::latin || !phraseScripts.contains(Script::latin)) return std::nullopt;
    const auto [from, to] = firstLayoutsOf(converter_->layouts(), *script);
    if (!from || !to) return std::nullopt;
    std::u16string tail;
    while (!core.empty() && !runtime::isUpperCase(core.back())) {
        const std::optional<char16_t> glyph = WordEnd::glyphAt(core.back(), *from, *to);
        if (!glyph || isLetter(*glyph)) return std::nullopt;
        tail.insert(tail.begin(), *glyph);
        core.remove_suffix(1);
    }
    if (!judgement_text::isCapsAbbreviation(core) ||
        WP::isKnownAbbreviation(core, from->script, from->lang) ||
        WP::isKnownWord(core, from->script, from->lang))
        return std::nullopt;
    const std::u16string letters = converter_->convert(core, *from, *to);
    if (!WP::isKnownAbbreviation(letters, to->script, to->lang)) return std::nullopt;
    const std::u16string text =
        WordEnd::mapEdge(end.lead(), *from, *to) + letters + tail + WordEnd::mapEdge(end.tail(), *from, *to);
    return Verdict(Rule::phraseAbbreviation, text, KeyboardLayoutConversion{text, from, to}, end);
}

}  // namespace vantor
