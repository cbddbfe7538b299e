// Words known both as typed and once converted, weighed by how often each is used. The frequency
// lists of the languages come from the same kind of text (film subtitles), so their ranks compare:
// ch is a rare English token, בית (typed as ch, on the English layout) one of the commonest
// Hebrew words. Only languages whose data has ranks take part.
#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

// How many times rarer than the conversion the typed word must be where no phrase speaks for
// the conversion.
constexpr std::size_t kRarerWithoutPhrase = 8;

// The conversion is a known word at least `factor` times more frequent in its language than the
// typed word is in its own. A typed word outside its language's ranked forms counts as rare as
// the last of them; a language without ranks gives no answer.
bool commoner(std::u16string_view target, const KeyboardLayout& to, std::u16string_view typed,
              const KeyboardLayout& from, std::size_t factor) {
    const std::size_t sourceRanked = WP::rankedCount(from.lang);
    if (sourceRanked == 0) return false;
    const std::optional<std::size_t> t = WP::frequencyRank(target, to.script, to.lang);
    if (!t) return false;
    const std::size_t s = WP::frequencyRank(typed, from.script, from.lang).value_or(sourceRanked);
    return (*t + 1) * factor <= s;
}

// A capital typed on the Latin layout was meant there: the scripts these ranks serve have no
// capitals, so a user typing them presses no Shift.
bool hasCapital(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (runtime::isUpperCase(cp.value)) return true;
    return false;
}

// A key of `edge` gives the target script's own form of a Latin comma or double quote (، on the
// Arabic layout, ״ on the Hebrew one). Arabic and Hebrew text also writes the Latin marks (their
// PC layouts type them), so which of the two the user meant is a habit the keys do not tell:
// a word known as typed is not converted on a guess about it.
bool swapsSharedMark(std::u16string_view edge, const KeyboardLayout& from, const KeyboardLayout& to) {
    for (runtime::CodePoint cp : runtime::CodePoints(edge)) {
        const std::optional<char16_t> glyph = WordEnd::glyphAt(cp.value, from, to);
        if ((cp.value == U',' && glyph == u'\u060C') || (cp.value == U'"' && glyph == u'\u05F4')) return true;
    }
    return false;
}

// Every key of `edge` gives a non-letter on the target layout (or nothing there).
bool edgeIsPunct(std::u16string_view edge, const KeyboardLayout& from, const KeyboardLayout& to) {
    for (runtime::CodePoint cp : runtime::CodePoints(edge)) {
        const std::optional<char16_t> glyph = WordEnd::glyphAt(cp.value, from, to);
        if (glyph && isLetter(*glyph)) return false;
    }
    return true;
}

}  // namespace

std::optional<Verdict> AutoConvertPolicy::edgeKeysCommonerWord(const WordEnd& end,
                                                               const std::set<Script>& phraseScripts) const {
    const std::u16string_view lead = end.lead();
    const std::u16string_view tail = end.tail();
    if (phraseScripts.size() != 1 || (lead.empty() && tail.empty()) || end.core().empty() ||
        hasCapital(end.core()))
        return std::nullopt;
    const Script phrase = *phraseScripts.begin();
    // The most keys of the tail first: the word ends as late as its letters allow.
    for (std::size_t k = tail.size() + 1; k-- > 0;) {
        for (const bool leadInWord : {true, false}) {
            if (leadInWord ? lead.empty() : k == 0) continue;
            const std::u16string head(leadInWord ? std::u16string_view() : lead);
            const std::u16string part = std::u16string(leadInWord ? lead : std::u16string_view()) +
                                        end.core() + std::u16string(tail.substr(0, k));
            const std::u16string rest(tail.substr(k));
            std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, part);
            if (!conversion || conversion->to->script != phrase || !WordEnd::isAllLetters(conversion->text) ||
                runtime::codePointCount(conversion->text) < 3)
                continue;
            const KeyboardLayout& from = *conversion->from;
            const KeyboardLayout& to = *conversion->to;
            if (WP::singleScript(end.core()) != std::optional<Script>(from.script) ||
                !edgeIsPunct(head + rest, from, to) || swapsSharedMark(head + rest, from, to) ||
                !WP::isKnownWord(end.core(), from.script, from.lang) ||
                !WP::isKnownWord(conversion->text, to.script, to.lang) ||
                !commoner(conversion->text, to, end.core(), from, 1))
                continue;
            return Verdict(
                Rule::edgeKeysCommonerWord,
                WordEnd::mapEdge(head, from, to) + conversion->text + WordEnd::mapEdge(rest, from, to),
                *conversion, end);
        }
    }
    return std::nullopt;
}

std::optional<Verdict> AutoConvertPolicy::commonerTarget(
    const WordEnd& end, const std::set<Script>& phraseScripts,
    const std::optional<std::u16string>& lastText) const {
    // Inside a sentence the phrase decides (phraseKnownTarget); here a sentence begins.
    if (lastText && !judgement_text::endsSentence(*lastText)) return std::nullopt;
    const std::u16string_view core = end.core();
    if (runtime::codePointCount(core) < 3 || !WordEnd::isAllLetters(core) || hasCapital(core))
        return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, core);
    if (!conversion) return std::nullopt;
    const KeyboardLayout& from = *conversion->from;
    const KeyboardLayout& to = *conversion->to;
    // Words of the typed word's script before it say it is meant.
    if (phraseScripts.contains(from.script) || swapsSharedMark(end.lead(), from, to) ||
        swapsSharedMark(end.tail(), from, to) ||
        WP::singleScript(core) != std::optional<Script>(from.script) ||
        WP::hasForeignPunct(conversion->text, core) || !WP::isKnownWord(core, from.script, from.lang) ||
        !WP::isKnownWord(conversion->text, to.script, to.lang) ||
        !commoner(conversion->text, to, core, from, kRarerWithoutPhrase))
        return std::nullopt;
    return Verdict(
        Rule::commonerTarget,
        WordEnd::mapEdge(end.lead(), from, to) + conversion->text + WordEnd::mapEdge(end.tail(), from, to),
        *conversion, end);
}

}  // namespace vantor
