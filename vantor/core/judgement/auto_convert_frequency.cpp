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

// How many times rarer than the conversion the typed word must be where the phrase does not
// speak for the conversion alone.
constexpr std::size_t kRarerWithoutPhrase = 8;

// The conversion is at least `factor` times more frequent in its language than the typed word is
// in its own. A word outside its language's ranked forms counts as rare as the last of them; the
// conversion must be ranked unless `factor` is 1, where the phrase breaks a tie of two rare words.
// A language without ranks gives no answer.
bool commoner(std::u16string_view target, const KeyboardLayout& to, std::u16string_view typed,
              const KeyboardLayout& from, std::size_t factor) {
    const std::size_t sourceRanked = WP::rankedCount(from.lang);
    const std::size_t targetRanked = WP::rankedCount(to.lang);
    if (sourceRanked == 0 || targetRanked == 0) return false;
    const std::optional<std::size_t> t = WP::frequencyRank(target, to.script, to.lang);
    if (!t && factor > 1) return false;
    const std::size_t s = WP::frequencyRank(typed, from.script, from.lang).value_or(sourceRanked);
    return (t.value_or(targetRanked - 1) + 1) * factor <= s;
}

// A capital whose key gives no letter on the target layout was meant as typed: Hebrew has no
// capitals, so a user typing it presses Shift only for the Arabic layout's letters on it (C is ئ).
bool capitalMeant(std::u16string_view text, const KeyboardLayout& from, const KeyboardLayout& to) {
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (!runtime::isUpperCase(cp.value)) continue;
        const std::optional<char16_t> glyph = WordEnd::glyphAt(cp.value, from, to);
        if (!glyph || !isLetter(*glyph)) return true;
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

// The word before is a known word of the layout's language, in the same sentence, and its keys
// make none on the other layout: a word that was itself left unconverted (iv, typed for هر)
// speaks for neither.
bool afterKnownWordOf(const KeyboardLayoutConverter& converter, const std::optional<std::u16string>& lastText,
                      const KeyboardLayout& layout, const KeyboardLayout& other) {
    if (!lastText || judgement_text::endsSentence(*lastText) ||
        WP::singleScript(*lastText) != std::optional<Script>(layout.script) ||
        !WP::isKnownWord(*lastText, layout.script, layout.lang))
        return false;
    const std::u16string keys = converter.convert(*lastText, layout, other);
    return WP::singleScript(keys) != std::optional<Script>(other.script) ||
           !WP::isKnownWord(keys, other.script, other.lang);
}

// Ranks can weigh a word typed in `script` against a conversion: a language of that script and
// one of another layout's script have them. Most pairs have none, and then nothing is converted
// here for the question (convertSmart costs several microseconds).
bool ranksApply(const std::vector<LayoutRef>& layouts, std::optional<Script> script) {
    if (!script) return false;
    bool source = false;
    bool target = false;
    for (const LayoutRef& layout : layouts) {
        if (WP::rankedCount(layout->lang) == 0) continue;
        (layout->script == *script ? source : target) = true;
    }
    return source && target;
}

}  // namespace

std::optional<Verdict> AutoConvertPolicy::edgeKeysCommonerWord(
    const WordEnd& end, const std::set<Script>& phraseScripts,
    const std::optional<std::u16string>& lastText) const {
    const std::u16string_view lead = end.lead();
    const std::u16string_view tail = end.tail();
    if (phraseScripts.empty() || (lead.empty() && tail.empty()) || end.core().empty()) return std::nullopt;
    // Without ranks only two edge keys or more can make the word (edgeKeysMakeWord).
    const bool ranked = ranksApply(converter_->layouts(), WP::singleScript(end.core()));
    if (!ranked && lead.size() + tail.size() < 2) return std::nullopt;
    // The layout the core was typed on, from its conversion; on each layout of another script the
    // keys next to the core that give letters there join the word as far as they reach, and the
    // keys beyond them give none.
    std::optional<KeyboardLayoutConversion> coreConversion = convertSmart(*converter_, end.core());
    if (!coreConversion) return std::nullopt;
    const KeyboardLayout& from = *coreConversion->from;
    if (WP::singleScript(end.core()) != std::optional<Script>(from.script) ||
        !WP::isKnownWord(end.core(), from.script, from.lang))
        return std::nullopt;
    for (const LayoutRef& target : converter_->layouts()) {
        const KeyboardLayout& to = *target;
        if (to.script == from.script) continue;
        // Among words of the target's script only, the conversion must not be the rarer word; in
        // a phrase that also holds other words, right after a known word of the target's
        // language, it must be far commoner.
        std::size_t factor = 0;
        if (phraseScripts == std::set<Script>{to.script})
            factor = 1;
        else if (phraseScripts.contains(to.script) && afterKnownWordOf(*converter_, lastText, to, from))
            factor = kRarerWithoutPhrase;
        if (factor == 0 || capitalMeant(end.core(), from, to)) continue;
        auto givesLetter = [&](char16_t c) {
            const std::optional<char16_t> glyph = WordEnd::glyphAt(c, from, to);
            return glyph && isLetter(*glyph);
        };
        std::size_t k = 0;
        while (k < tail.size() && givesLetter(tail[k])) ++k;
        std::size_t j = 0;
        while (j < lead.size() && givesLetter(lead[lead.size() - 1 - j])) ++j;
        if (j + k == 0 || (!ranked && j + k < 2)) continue;
        const std::u16string head(lead.substr(0, lead.size() - j));
        const std::u16string part =
            std::u16string(lead.substr(lead.size() - j)) + end.core() + std::u16string(tail.substr(0, k));
        const std::u16string rest(tail.substr(k));
        const std::u16string text = converter_->convert(part, from, to);
        if (!WordEnd::isAllLetters(text) || runtime::codePointCount(text) < 3 ||
            !edgeIsPunct(head + rest, from, to) || !WP::isKnownWord(text, to.script, to.lang))
            continue;
        // Two punctuation keys or more that all give letters (an;] is شركة, the keys being ك and
        // ة) rarely stand after a word as typed.
        const bool manyKeys = factor == 1 && j + k >= 2;
        if (!manyKeys && !commoner(text, to, end.core(), from, factor)) continue;
        return Verdict(manyKeys ? Rule::edgeKeysMakeWord : Rule::edgeKeysCommonerWord,
                       WordEnd::mapEdge(head, from, to) + text + WordEnd::mapEdge(rest, from, to),
                       KeyboardLayoutConversion{text, coreConversion->from, target}, end);
    }
    return std::nullopt;
}

std::optional<Verdict> AutoConvertPolicy::commonerTarget(
    const WordEnd& end, const std::set<Script>& phraseScripts,
    const std::optional<std::u16string>& lastText) const {
    const bool sentenceStart = !lastText || judgement_text::endsSentence(*lastText);
    const std::u16string_view core = end.core();
    if (runtime::codePointCount(core) < 3 || !WordEnd::isAllLetters(core) ||
        !ranksApply(converter_->layouts(), WP::singleScript(core)))
        return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, core);
    if (!conversion) return std::nullopt;
    const KeyboardLayout& from = *conversion->from;
    const KeyboardLayout& to = *conversion->to;
    // Where a sentence begins, words of the typed word's script before it say it is meant. Inside
    // one whose words are all of the target's script the phrase decides (phraseKnownTarget); in a
    // mixed one, the word right before must be a known word of the target's language.
    if ((sentenceStart ? phraseScripts.contains(from.script)
                       : !afterKnownWordOf(*converter_, lastText, to, from)) ||
        capitalMeant(core, from, to) || WP::singleScript(core) != std::optional<Script>(from.script) ||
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
