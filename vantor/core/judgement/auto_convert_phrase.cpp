// Words the phrase around them decides: a word known or merely plausible on both sides, inside
// a sentence all in the target's script, follows the sentence.
#include <algorithm>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/judgement/word_edges.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

// A sentence's first word begins in a small letter where its script would write a capital, after
// sentences in a script without capitals: it was typed for the phrase's language.
bool smallWhereCapitalExpected(std::u16string_view word, Script script, Script phrase) {
    return judgement_text::capitalisesSentences(script) && !judgement_text::capitalisesSentences(phrase) &&
           runtime::isLowerCase(runtime::codePointAt(word, 0).value);
}

}  // namespace

std::optional<Verdict> AutoConvertPolicy::phraseKnownTarget(
    const WordEnd& end, const std::set<Script>& phraseScripts,
    const std::optional<std::u16string>& lastText) const {
    if (phraseScripts.size() != 1 || !lastText || runtime::codePointCount(end.core()) < 3 ||
        judgement_text::isCapsAbbreviation(end.core()))
        return std::nullopt;
    const bool newSentence = judgement_text::endsSentence(*lastText);
    const Script phrase = *phraseScripts.begin();
    for (const ConversionCandidate& candidate : end.candidates()) {
        if (candidate.part != end.core()) continue;
        std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
        if (!conversion || conversion->to->script != phrase || conversion->from->script == phrase ||
            WP::singleScript(candidate.part) != std::optional<Script>(conversion->from->script) ||
            WP::hasForeignPunct(conversion->text, candidate.part) ||
            !WP::isKnownWord(conversion->text, conversion->to->script, conversion->to->lang))
            return std::nullopt;
        // A new sentence may change language: the phrase before it does not decide, unless the
        // word begins in a small letter where its script would write a capital, and the phrase's
        // script writes none.
        if (newSentence && !smallWhereCapitalExpected(candidate.part, conversion->from->script, phrase))
            return std::nullopt;
        if (std::optional<Verdict> whole = wholeTokenKnown(end, *conversion)) return *whole;
        return Verdict(Rule::phraseKnownTarget, word_edges::mapped(candidate, *conversion), *conversion, end);
    }
    return std::nullopt;
}

std::optional<Verdict> AutoConvertPolicy::wholeTokenKnown(const WordEnd& end,
                                                          const KeyboardLayoutConversion& core) const {
    if (end.typed() == end.core()) return std::nullopt;
    const KeyboardLayout& to = *core.to;
    std::u16string text = converter_->convert(end.typed(), *core.from, to);
    if (!WordEnd::isAllLetters(text) ||
        (!WP::isKnownWord(text, to.script, to.lang) && !WP::isKnownWithProclitics(text, to.script, to.lang)))
        return std::nullopt;
    return Verdict(Rule::phraseEdgeKeyLetters, text, KeyboardLayoutConversion{text, core.from, core.to}, end);
}

std::optional<Verdict> AutoConvertPolicy::phrasePlausibleTarget(
    const WordEnd& end, const std::set<Script>& phraseScripts,
    const std::optional<std::u16string>& lastText) const {
    // Only a plain word with at most a clause's end after it: code, paths and bracketed
    // names are often merely plausible on both sides.
    static constexpr std::u16string_view clauseEnd = u".,;:!?";
    if (phraseScripts.size() != 1 || !lastText || runtime::codePointCount(end.core()) < 3 ||
        !WordEnd::isAllLetters(end.core()) || !end.lead().empty() ||
        judgement_text::isCapsAbbreviation(end.core()))
        return std::nullopt;
    for (char16_t c : end.tail())
        if (clauseEnd.find(c) == std::u16string_view::npos) return std::nullopt;
    const Script phrase = *phraseScripts.begin();
    for (const ConversionCandidate& candidate : end.candidates()) {
        if (candidate.part != end.core()) continue;
        std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
        // A capitalised name of three letters in a script with capitals is as likely a foreign
        // name or abbreviation as typed (Akt.); a longer one follows the phrase like any word.
        if (!conversion || conversion->text.empty() || conversion->to->script != phrase ||
            conversion->from->script == phrase ||
            (runtime::codePointCount(end.core()) < 4 &&
             runtime::isUpperCase(runtime::codePointAt(conversion->text, 0).value)) ||
            WP::singleScript(candidate.part) != std::optional<Script>(conversion->from->script) ||
            WP::hasForeignPunct(conversion->text, candidate.part) ||
            (!WP::isPlausible(conversion->text, conversion->to->script, conversion->to->lang) &&
             !WP::isNearKnownWord(conversion->text, conversion->to->script, conversion->to->lang)))
            return std::nullopt;
        // Within the sentence the word before must read as one of the target's language.
        const KeyboardLayout& to = *conversion->to;
        const std::u16string before = WordEnd::split(*lastText).core;
        if (judgement_text::endsSentence(*lastText)
                ? !smallWhereCapitalExpected(candidate.part, conversion->from->script, phrase)
                : !WP::isKnownWord(before, to.script, to.lang) &&
                      !WP::isPlausible(before, to.script, to.lang))
            return std::nullopt;
        if (std::optional<Verdict> whole = wholeTokenKnown(end, *conversion)) return *whole;
        return Verdict(Rule::phrasePlausibleTarget, word_edges::mapped(candidate, *conversion), *conversion,
                       end);
    }
    return std::nullopt;
}

}  // namespace vantor
