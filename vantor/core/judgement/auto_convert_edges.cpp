// Keys at a word's edge that are letters of the target layout: a quote's or bracket's key, the
// dead key that accents the next letter, digit keys that give punctuation after the letters, the
// keys after the letters that give letters there (Hebrew has them on ; , and .).
#include <algorithm>

#include "keyboard_layout_kit/dead_keys.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/judgement/word_edges.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

}  // namespace

std::optional<AutoConvertPolicy::Pick> AutoConvertPolicy::tailKeyLetters(
    const WordEnd& end, const PersonalLexicon& lexicon) const {
    // Hebrew has letters on the keys of ; , . and punctuation on / and ': `cbux;/` is בנוסף
    // followed by a full stop. The word takes the tail's first keys, the rest stays punctuation.
    // A lead whose keys give letters there (the Kazakh б is the comma's key) belongs to the word.
    const std::u16string_view tail = end.tail();
    if (tail.size() < 2) return std::nullopt;
    for (std::size_t k = tail.size() - 1; k >= 1; --k) {
        for (const bool leadInWord : {false, true}) {
            if (leadInWord && end.lead().empty()) continue;
            const std::u16string head = leadInWord ? std::u16string() : end.lead();
            const ConversionCandidate candidate{
                head,
                (leadInWord ? end.lead() : std::u16string()) + end.core() + std::u16string(tail.substr(0, k)),
                std::u16string(tail.substr(k))};
            std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
            if (!conversion || !WordEnd::isAllLetters(conversion->text)) continue;
            // A round bracket closes what came before it (the Kazakh layout has none, so it is
            // typed on the other one), though its key gives a letter there.
            if (tail.substr(0, k).find_first_of(u"()") != std::u16string_view::npos) continue;
            bool edgesArePunct = true;
            for (char16_t c : candidate.head + candidate.tail) {
                std::optional<char16_t> glyph = WordEnd::glyphAt(c, *conversion->from, *conversion->to);
                if (glyph && isLetter(*glyph)) edgesArePunct = false;
            }
            if (!edgesArePunct || lexicon.blocks(conversion->text) ||
                !knownTarget(WP::gate(conversion->text, conversion->from->lang, conversion->from->script,
                                      candidate.part, conversion->to->lang, conversion->to->script, {})))
                continue;
            return Pick{Rule::tailKeyLetters, word_edges::mapped(candidate, *conversion), conversion};
        }
    }
    return std::nullopt;
}

std::optional<Verdict> AutoConvertPolicy::edgeKeyLetter(const WordEnd& end,
                                                        const std::set<Script>& phraseScripts) const {
    if (end.lead().empty() && end.tail().empty()) return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, end.typed());
    if (!conversion) return std::nullopt;
    // Punctuation outside the keys that became letters stays (the quote in «<jzhsyt is «Боярыне
    // with the Б from <), provided the keys at the edge made letters of the word.
    const bool whole = WordEnd::isAllLetters(conversion->text);
    WordSplit split = WordEnd::split(conversion->text);
    if (!whole) {
        // The punctuation around the letters as the cut maps it (a full stop's key gives the
        // target's full stop), key for key.
        const std::u16string_view typed = end.typed();
        if (conversion->text.size() != typed.size()) return std::nullopt;
        std::u16string text =
            WordEnd::mapEdge(typed.substr(0, split.lead.size()), *conversion->from, *conversion->to) +
            split.core +
            WordEnd::mapEdge(typed.substr(typed.size() - split.tail.size()), *conversion->from,
                             *conversion->to);
        conversion = KeyboardLayoutConversion{std::move(text), conversion->from, conversion->to};
    }
    if (!WordEnd::isAllLetters(split.core) || runtime::codePointCount(split.core) < 3 ||
        (!whole && runtime::codePointCount(split.core) <= runtime::codePointCount(end.core())))
        return std::nullopt;
    const KeyboardLayout& from = *conversion->from;
    const KeyboardLayout& to = *conversion->to;
    if (WP::singleScript(end.core()) != std::optional<Script>(from.script) ||
        !WP::isKnownWord(split.core, to.script, to.lang))
        return std::nullopt;
    if (WP::isKnownWord(end.core(), from.script, from.lang)) {
        if (!whole) return std::nullopt;
        // Edges that punctuation rarely makes (to`, ,tp) need words of the target's script in the
        // phrase; a mixed one will do when every edge key gives a letter there, as Russian text
        // quotes English names.
        if (!phraseScripts.contains(to.script)) return std::nullopt;
        if (phraseScripts != std::set<Script>{to.script}) {
            const std::u16string edges = end.lead() + end.tail();
            const bool allLetters = std::all_of(edges.begin(), edges.end(), [&](char16_t c) {
                const std::optional<char16_t> glyph = WordEnd::glyphAt(c, from, to);
                return glyph && isLetter(*glyph) && !isScriptPunctuation(*glyph);
            });
            // An opening bracket that nothing in the token closes ([ti is хеш) is no bracket either.
            const bool unclosed = end.lead().find_first_of(u"[{") != std::u16string::npos &&
                                  end.typed().find_first_of(u"]}") == std::u16string::npos;
            if (!(word_edges::unusual(end) || unclosed) || !allLetters) return std::nullopt;
        }
        // Among words of the target's script, a quote or square bracket whose key makes the word
        // a known one there is that letter (hy' is նոր on the Armenian layout, katara] կատարած on
        // its phonetic one), though the letters before it happen to be a word. Sentence
        // punctuation and a closing round bracket stay what they are (it.).
        if (!word_edges::unusual(end)) {
            if (word_edges::hasSentencePunct(end)) return std::nullopt;
            return Verdict(Rule::edgeKeyInPhrase, conversion->text, *conversion, end);
        }
    }
    return Verdict(Rule::edgeKeyLetter, conversion->text, *conversion, end);
}

std::optional<Verdict> AutoConvertPolicy::edgeKeyLetterBeforePunct(
    const WordEnd& end, const std::set<Script>& phraseScripts) const {
    // The keys after the word that give punctuation on the target layout: [er? is хук, (the
    // question mark's key is the Russian comma's).
    // Some edge must stay around the word once the punctuation is taken off.
    if (end.tail().empty() || (end.lead().empty() && end.tail().size() < 2)) return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, end.typed());
    if (!conversion) return std::nullopt;
    std::size_t keep = end.typed().size();
    std::u16string punct;
    while (keep > end.typed().size() - end.tail().size()) {
        const std::optional<char16_t> glyph =
            WordEnd::glyphAt(end.typed()[keep - 1], *conversion->from, *conversion->to);
        if (!glyph || isLetter(*glyph) || *glyph == end.typed()[keep - 1]) break;
        punct.insert(punct.begin(), *glyph);
        --keep;
    }
    if (punct.empty()) return std::nullopt;
    const WordEnd head = end.withTyped(end.typed().substr(0, keep));
    std::optional<Verdict> verdict = edgeKeyLetter(head, phraseScripts);
    if (!verdict || !verdict->text || !verdict->conversion) return std::nullopt;
    const std::u16string text = *verdict->text + punct;
    return Verdict(verdict->rule, text,
                   KeyboardLayoutConversion{text, verdict->conversion->from, verdict->conversion->to}, end);
}

std::optional<Verdict> AutoConvertPolicy::deadKeyWord(const WordEnd& end) const {
    // Only a layout with dead keys composes: without one, no conversion is needed to know.
    const std::vector<LayoutRef>& layouts = converter_->layouts();
    if (std::none_of(layouts.begin(), layouts.end(), [](const LayoutRef& l) { return !l->deadKeys.empty(); }))
        return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, end.typed());
    if (!conversion || conversion->to->deadKeys.empty()) return std::nullopt;
    const KeyboardLayout& to = *conversion->to;
    const std::u16string core = WordEnd::split(conversion->text).core;
    // Two keys became one letter: the conversion holds an accented letter the text lacks.
    const bool composed = std::any_of(core.begin(), core.end(), [&](char16_t c) {
        return dead_keys::strokesOf(to, c) && end.typed().find(c) == std::u16string::npos;
    });
    if (!composed || !WordEnd::isAllLetters(core) || runtime::codePointCount(core) < 2 ||
        WP::singleScript(core) != std::optional<Script>(to.script) ||
        !WP::isKnownWord(core, to.script, to.lang))
        return std::nullopt;
    return Verdict(Rule::deadKeyWord, conversion->text, *conversion, end);
}

std::optional<Verdict> AutoConvertPolicy::digitKeyTail(const WordEnd& end) const {
    if (end.typed().empty() || end.typed().back() < u'0' || end.typed().back() > u'9') return std::nullopt;
    std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, end.typed());
    if (!conversion) return std::nullopt;
    const KeyboardLayout& from = *conversion->from;
    const KeyboardLayout& to = *conversion->to;
    std::u16string text = conversion->text;
    std::size_t i = text.size();
    for (; i > 0 && text[i - 1] >= u'0' && text[i - 1] <= u'9'; --i) {
        const std::optional<char16_t> glyph = WordEnd::glyphAt(text[i - 1], from, to);
        if (!glyph || isLetter(*glyph) || (*glyph >= u'0' && *glyph <= u'9')) return std::nullopt;
        text[i - 1] = *glyph;
    }
    if (i == text.size()) return std::nullopt;
    const std::u16string core = WordEnd::split(text).core;
    if (!WordEnd::isAllLetters(core) || runtime::codePointCount(core) < 2 ||
        WP::singleScript(core) != std::optional<Script>(to.script) ||
        !WP::isKnownWord(core, to.script, to.lang))
        return std::nullopt;
    return Verdict(Rule::digitKeysTarget, text,
                   KeyboardLayoutConversion{text, conversion->from, conversion->to}, end);
}

}  // namespace vantor
