// Judgements around eager conversion: the letters typed so far, and what the finished word
// says about an eager conversion already made.
#include <algorithm>

#include "keyboard_layout_kit/dead_keys.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

}  // namespace

// Works in two passes. The first looks for a conversion that begins a known or allowed word and
// then weighs it against the phrase and the typed letters. If there is none, a longer prefix may
// still pass on plausibility alone. A verdict with text proposes the conversion; one with only a
// rule says why there is none.
Verdict AutoConvertPolicy::eagerCandidate(std::u16string_view prefix,
                                          const std::optional<std::string>& phraseLanguage,
                                          std::optional<Script> phraseScript,
                                          const PersonalLexicon& lexicon) const {
    const std::size_t n = judgement_text::letterCount(prefix);
    if (n < 2) return Verdict(Rule::tooShort);

    // Hangul targets are refused here and in the plausibility pass, so neither pass proposes one.
    auto prefixKnown = [&](const KeyboardLayoutConversion& c) {
        const KeyboardLayout& to = *c.to;
        return to.script != Script::hangul && !WP::hasForeignPunct(c.text, prefix) &&
               (lexicon.allowsPrefix(c.text) || WP::isKnownWordPrefix(c.text, to.script, to.lang));
    };
    // A text that mixes scripts is inverted without consulting the test, so the test is put
    // to whatever conversion comes back unless it already answered for that very one.
    bool known = false;
    bool asked = false;
    std::optional<KeyboardLayoutConversion> conversion =
        converter_->autoConvert(prefix, [&](const KeyboardLayoutConversion& c) {
            asked = true;
            // The assignment is intended: the answer goes to autoConvert and is also kept for the
            // code after it.
            return known = prefixKnown(c);
        });
    if (!conversion) return Verdict(Rule::noCandidate);
    if (!asked) known = prefixKnown(*conversion);

    if (known) {
        const KeyboardLayout& from = *conversion->from;
        const KeyboardLayout& to = *conversion->to;
        // An allowed target comes ahead of the checks below, so it passes even at two letters
        // without context, provided the typed letters do not begin a known word of their own
        // layout.
        if (lexicon.allows(conversion->text) && !WP::isKnownWordPrefix(prefix, from.script, from.lang))
            return Verdict(Rule::eagerAllowed, conversion->text, *conversion);
        // Two letters need a phrase already in the target's script. A phrase language, when there
        // is one, must match as well: the right script with another language is still refused,
        // while a missing language is no obstacle.
        if (n == 2 &&
            (!phraseScript || *phraseScript != to.script || (phraseLanguage && *phraseLanguage != to.lang)))
            return Verdict(Rule::twoLettersNoContext);
        if (WP::isPossiblePrefix(prefix, from.script, from.lang)) return Verdict(Rule::sourcePossiblePrefix);
        if (WP::isKnownWord(prefix, from.script, from.lang)) return Verdict(Rule::sourceWord);
        // An empty phraseScript does not match here, so this stops short prefixes only inside a
        // phrase of the source's script. When the layouts differ in script, two letters were
        // already turned away above, which leaves three.
        if (n <= 3 && phraseScript == from.script && !lexicon.allowsPrefix(conversion->text) &&
            WP::isLoneWordPrefix(conversion->text, to.script, to.lang))
            return Verdict(Rule::shortLoneTarget);
        return Verdict(Rule::eagerPrefix, conversion->text, *conversion);
    }

    std::optional<Script> script = WP::singleScript(prefix);
    // The plausibility pass needs five letters or more, nothing but letters, and a single script.
    // It has no known word to lean on, so the typed text must also look wrong on its own layout.
    if (n > 4 && n == runtime::codePointCount(prefix) && script) {
        auto plausiblePrefix = [&](const KeyboardLayoutConversion& c) {
            const KeyboardLayout& from = *c.from;
            const KeyboardLayout& to = *c.to;
            // The evidence has to come from both sides: at least three impossible trigrams in the
            // typed letters and no known word beginning with them, and a plausible beginning in
            // the target.
            return from.script == *script && to.script != Script::hangul &&
                   !WP::hasForeignPunct(c.text, prefix) &&
                   WP::impossiblePrefixTrigrams(prefix, from.script, from.lang) > 2 &&
                   !WP::isKnownWordPrefix(prefix, from.script, from.lang) &&
                   WP::isPlausiblePrefix(c.text, to.script, to.lang);
        };
        bool plausible = false;
        std::optional<KeyboardLayoutConversion> second = converter_->autoConvert(
            prefix, [&](const KeyboardLayoutConversion& c) { return plausible = plausiblePrefix(c); });
        // A conversion can come back without the test being asked; plausible is then still false
        // and the result is dropped.
        if (second && plausible) return Verdict(Rule::eagerPlausible, second->text, *second);
    }
    // The reason is taken from the first pass's conversion, even when the second pass found a
    // different one.
    return Verdict(conversion->to->script == Script::hangul ? Rule::hangul : Rule::targetNotPrefix);
}

// Finds punctuation typed after an eager switch, where its keys gave letters of the new layout.
// With a US to Russian switch, приветб becomes привет followed by a comma, as б sits on the
// comma's key.
std::optional<std::u16string> AutoConvertPolicy::eagerTailPunct(std::u16string_view typed,
                                                                const KeyboardLayout& eagerFrom,
                                                                const KeyboardLayout& eagerTo) {
    if (!WordEnd::isAllLetters(typed) || WP::isKnownWord(typed, eagerTo.script, eagerTo.lang))
        return std::nullopt;
    std::u32string cps;
    for (runtime::CodePoint cp : runtime::CodePoints(typed)) cps.push_back(cp.value);
    // One letter is taken off before two, so the longest known word wins. The bound on i leaves at
    // least one letter in the head.
    for (std::size_t i = 1; i <= 2 && i < cps.size(); ++i) {
        std::u16string head;
        for (std::size_t k = 0; k + i < cps.size(); ++k) runtime::appendCodePoint(head, cps[k]);
        std::u16string mapped;
        for (std::size_t k = cps.size() - i; k < cps.size(); ++k) {
            std::optional<char16_t> glyph = WordEnd::glyphAt(cps[k], eagerTo, eagerFrom);
            // A key that is a letter on the old layout too cannot be punctuation. A longer cut
            // would include the same key, so the search ends instead of going on.
            if (!glyph || isLetter(*glyph)) return std::nullopt;
            mapped.push_back(*glyph);
        }
        if (WP::isKnownWord(head, eagerTo.script, eagerTo.lang)) return head + mapped;
    }
    return std::nullopt;
}

// Converts each run of the new layout's letters back to the old one and looks for a known word
// there that makes no sense on the new layout. Typed руддщ comes back as hello from Russian to US;
// if hello is known and руддщ is neither known nor plausible, the switch was wrong.
bool AutoConvertPolicy::eagerContradicted(std::u16string_view typed, const KeyboardLayout& eagerFrom,
                                          const KeyboardLayout& eagerTo) const {
    for (const std::u16string& piece : judgement_text::letterRuns(typed)) {
        if (!judgement_text::allInScript(piece, eagerTo.script)) continue;
        // A letter accented with the new layout's dead key was typed on that layout on purpose
        // (and its keys would split the word back on the old one).
        if (std::any_of(piece.begin(), piece.end(),
                        [&eagerTo](char16_t c) { return dead_keys::strokesOf(eagerTo, c).has_value(); }))
            continue;
        std::u16string back = converter_->convert(piece, eagerTo, eagerFrom);
        // Keys of punctuation between the letters where it was typed (ghbyflkt;fob[ for
        // принадлежащих): one word of the new layout, whose pieces are no words of the old one.
        const std::u16string core = WordEnd::split(back).core;
        if (std::any_of(core.begin(), core.end(),
                        [](char16_t c) { return !isLetter(c) && !word_chars::isJoiner(c); }))
            continue;
        for (const std::u16string& word : judgement_text::letterRuns(back)) {
            // Words under three letters turn up by chance too easily to count as evidence.
            if (runtime::codePointCount(word) < 3 || !judgement_text::allInScript(word, eagerFrom.script) ||
                !WP::isKnownWord(word, eagerFrom.script, eagerFrom.lang))
                continue;
            // Only this word is converted forward again, not the whole piece, since a joiner in
            // the converted text can split it into several words.
            std::u16string again = converter_->convert(word, eagerFrom, eagerTo);
            if (!WP::isKnownWord(again, eagerTo.script, eagerTo.lang) &&
                !WP::isPlausible(again, eagerTo.script, eagerTo.lang))
                return true;
        }
    }
    return false;
}

// Accepts weaker evidence than eagerContradicted: the old layout's reading need only be plausible
// or near a known word. The phrase makes up for it.
bool AutoConvertPolicy::eagerStrayedFromPhrase(const WordEnd& end, const KeyboardLayout& eagerFrom,
                                               const KeyboardLayout& eagerTo,
                                               const std::set<Script>& phraseScripts) const {
    // The phrase must be in the old layout's script and no other; an empty set or a mixed phrase
    // gives false.
    if (phraseScripts != std::set<Script>{eagerFrom.script}) return false;
    const std::u16string core = end.core();
    if (core.empty() || !judgement_text::allInScript(core, eagerTo.script) ||
        WP::isKnownWord(core, eagerTo.script, eagerTo.lang))
        return false;
    const std::u16string back = converter_->convert(core, eagerTo, eagerFrom);
    return judgement_text::allInScript(back, eagerFrom.script) &&
           (WP::isPlausible(back, eagerFrom.script, eagerFrom.lang) ||
            WP::isNearKnownWord(back, eagerFrom.script, eagerFrom.lang));
}

// Remaps the keys typed before the word to the new layout, for a word whose letters are already in
// that layout's script.
std::optional<Verdict> AutoConvertPolicy::eagerLeadKeys(const WordEnd& end, const LayoutRef& eagerFrom,
                                                        const LayoutRef& eagerTo) {
    if (!eagerFrom || !eagerTo || end.lead().empty()) return std::nullopt;
    // A bracket stays: right-to-left layouts mirror it on its key, and it reads the same there.
    std::u16string lead;
    for (char16_t c : end.lead()) {
        const bool bracket = std::u16string_view(u"()[]{}<>").find(c) != std::u16string_view::npos;
        lead += bracket ? std::u16string(1, c)
                        : WordEnd::mapEdge(std::u16string_view(&c, 1), *eagerFrom, *eagerTo);
    }
    // Without a changed key there is nothing to correct, and letters outside the new script give
    // no reason to remap what stands before them.
    if (lead == end.lead() || WP::singleScript(end.core()) != std::optional<Script>(eagerTo->script))
        return std::nullopt;
    // Only the lead is replaced; the letters and the tail stay as typed.
    const std::u16string text = lead + end.core() + end.tail();
    return Verdict(Rule::eagerLeadKeys, text, KeyboardLayoutConversion{text, eagerFrom, eagerTo}, end);
}

// Both layouts must be set, as they are dereferenced here without a check, unlike in
// eagerLeadKeys.
std::optional<Verdict> AutoConvertPolicy::eagerHeadAlong(const WordEnd& end, const LayoutRef& eagerFrom,
                                                         const LayoutRef& eagerTo) const {
    // The switch came after a head that looked settled, and the tail is the new layout's: the
    // head goes along when its keys make a word there too.
    if (std::optional<CompoundSplit> split = WP::splitCompound(end.typed());
        split && !split->tail.empty() &&
        judgement_text::allInScript(WordEnd::split(split->tail).core, eagerTo->script)) {
        // The conversion passed in has no text because headAlongWithTail reads only its layouts.
        if (std::optional<std::u16string> head =
                headAlongWithTail(split->head, KeyboardLayoutConversion{{}, eagerFrom, eagerTo})) {
            // The returned head already ends with its joiner or the letter that replaced it, so
            // the tail follows directly, unconverted.
            std::u16string text = *head + split->tail;
            return Verdict(Rule::eagerHeadAlong, text, KeyboardLayoutConversion{text, eagerFrom, eagerTo},
                           end);
        }
    }
    return std::nullopt;
}

}  // namespace vantor
