#include "vantor/core/judgement/auto_convert_policy.h"

#include <algorithm>

#include "keyboard_layout_kit/dead_keys.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/judgement/key_letters.h"
#include "vantor/core/judgement/word_edges.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

enum class Strength { known, plausible, nearKnown };

bool pieceHolds(std::u16string_view piece, const KeyboardLayout& to, Strength strength) {
    switch (strength) {
        case Strength::known:
            return WP::isKnownWord(piece, to.script, to.lang);
        case Strength::plausible:
            return WP::isPlausible(piece, to.script, to.lang);
        case Strength::nearKnown:
            return WP::isNearKnownWord(piece, to.script, to.lang);
    }
    return false;
}

// A strict majority of the non-empty white-space separated pieces pass. Layouts of one script
// and language give the same letters, so answers are remembered for the call.
class MajorityTest {
public:
    bool passes(const KeyboardLayoutConversion& conversion, Strength strength) {
        std::size_t pieces = 0;
        std::size_t passed = 0;
        for (std::u16string_view piece : judgement_text::whitespacePieces(conversion.text)) {
            ++pieces;
            if (remembered(piece, *conversion.to, strength)) ++passed;
        }
        return pieces > 0 && passed * 2 > pieces;
    }

private:
    struct Answer {
        std::u16string piece;
        std::string lang;
        Script script;
        Strength strength;
        bool holds;
    };

    bool remembered(std::u16string_view piece, const KeyboardLayout& to, Strength strength) {
        for (const Answer& a : answers_)
            if (a.strength == strength && a.script == to.script && a.lang == to.lang && a.piece == piece)
                return a.holds;
        bool holds = pieceHolds(piece, to, strength);
        answers_.push_back(Answer{std::u16string(piece), to.lang, to.script, strength, holds});
        return holds;
    }

    std::vector<Answer> answers_;
};

// A non-letter other than the zero-width non-joiner that Persian writes inside its words
// (کرده‌اند): a candidate with one brings in no punctuation for that.
bool hasNonLetterOtherThanNonJoiner(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value) && cp.value != U'\u200C') return true;
    return false;
}

// Conversions that read as a word without being a known one.
bool isWeakTarget(Rule rule) {
    return rule == Rule::targetPlausible || rule == Rule::targetNearKnown || rule == Rule::targetOneDefect ||
           rule == Rule::targetNearPlausible;
}

// At most two trigrams of the word are missing from its layout's language.
bool nearlyPlausible(std::u16string_view word, const KeyboardLayout& layout) {
    std::optional<std::vector<int>> misses = WP::impossibleTrigramPositions(word, layout.script, layout.lang);
    return misses && misses->size() <= 2;
}

// Up to three letters after a number and a joiner: 5-го, 1-ին. The Armenian hyphen (5֊րդ) lies
// in its script's block, so the word's letters begin with it.
bool isNumberSuffix(const WordEnd& end) {
    const std::u16string_view lead = end.lead();
    std::u16string_view core = end.core();
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (!lead.empty() && isDigit(lead.back()) && !core.empty() && core.front() == u'\u058A')
        return runtime::codePointCount(core.substr(1)) <= 3;
    return lead.size() >= 2 && word_chars::isJoiner(lead.back()) && isDigit(lead[lead.size() - 2]) &&
           runtime::codePointCount(core) <= 3;
}

Rule gateOf(std::u16string_view target, std::u16string_view source,
            const KeyboardLayoutConversion& conversion, const PersonalAllows& personal = {}) {
    return WP::gate(target, conversion.from->lang, conversion.from->script, source, conversion.to->lang,
                    conversion.to->script, personal);
}

// A word that reads as one of the conversion's source, joined to an ending already written in its
// target's script (outlier-ը): a foreign word given an ending of the text's language, typed as meant.
bool foreignWordWithEnding(std::u16string_view core, const KeyboardLayoutConversion& conversion) {
    const std::optional<CompoundSplit> split = WP::splitCompound(core);
    if (!split || split->tail.empty() || !judgement_text::allInScript(split->tail, conversion.to->script))
        return false;
    const std::u16string_view head = std::u16string_view(split->head).substr(0, split->head.size() - 1);
    return judgement_text::allInScript(head, conversion.from->script) &&
           (WP::isKnownWord(head, conversion.from->script, conversion.from->lang) ||
            WP::isPlausible(head, conversion.from->script, conversion.from->lang));
}

// The word ends in a capital right after a small letter.
bool capitalAfterSmall(std::u16string_view word) {
    if (word.empty()) return false;
    const runtime::CodePoint last = runtime::codePointBefore(word, word.size());
    if (last.offset == 0 || !runtime::isUpperCase(last.value)) return false;
    const runtime::CodePoint before = runtime::codePointBefore(word, last.offset);
    return isLetter(before.value) && runtime::isLowerCase(before.value);
}

// The letters of a language's words (Armenian punctuation such as ։ is of the script too).
std::size_t wordLetters(std::u16string_view text) {
    const std::u16string lower = runtime::toLower(text);
    std::size_t n = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(lower))
        if (word_chars::isWordLetter(cp.value)) ++n;
    return n;
}

// Two letters typed, two letters converted: no edge key gives a letter on the other layout.
bool isTwoLetters(const WordEnd& end, std::u16string_view converted) {
    return end.lead().empty() && wordLetters(end.typed()) == 2 && wordLetters(converted) == 2;
}

// Letters or marks of the target's script among the source's letters, which no key of the source
// layout gives (em։, ka՞r on the Apple Armenian table): the word was typed for the target's
// language, so the source letters being a word of their own says nothing.
bool holdsTargetScript(std::u16string_view part, const KeyboardLayout& to) {
    bool target = false;
    bool other = false;
    for (runtime::CodePoint cp : runtime::CodePoints(part)) {
        const std::optional<Script> script = scriptOfRune(cp.value);
        if (!script) continue;
        (*script == to.script ? target : other) = true;
    }
    return target && other;
}

// The conversion of a candidate that takes the word's lead keys begins with a small letter, and
// the word's letters as typed with a capital.
bool leadLetterBeforeCapital(const WordEnd& end, const KeyboardLayoutConversion& conversion) {
    const std::u16string core = end.core();
    if (core.empty() || !runtime::isUpperCase(runtime::codePointAt(core, 0).value)) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(conversion.text))
        if (isLetter(cp.value)) return runtime::isLowerCase(cp.value);
    return false;
}

// Letters, and marks the word is the same without (the stress in бо́льшая).
bool isLettersWithMarks(std::u16string_view text) {
    if (text.empty()) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value) && !word_chars::isInWordMark(cp.value)) return false;
    return true;
}

}  // namespace

std::optional<KeyboardLayoutConversion> AutoConvertPolicy::convertSmart(
    const KeyboardLayoutConverter& converter, std::u16string_view text) {
    std::optional<KeyboardLayoutConversion> results[3];
    MajorityTest test;
    const Strength strengths[3] = {Strength::known, Strength::plausible, Strength::nearKnown};
    for (int pass = 0; pass < 3; ++pass) {
        bool accepted = false;
        results[pass] = converter.autoConvert(text, [&](const KeyboardLayoutConversion& c) {
            accepted = test.passes(c, strengths[pass]);
            return accepted;
        });
        // autoConvert stops at the first approved conversion, so the flag describes the result.
        if (results[pass] && accepted) return results[pass];
        if (!results[pass]) return std::nullopt;  // nothing changes the text: no pass can differ
    }
    return results[1] ? results[1] : results[0];
}

AutoConvertPolicy::Pick AutoConvertPolicy::pick(const WordEnd& end, const PersonalLexicon& lexicon) const {
    Pick cut = pickCut(end, lexicon);
    if (!fires(cut.rule) || cut.rule == Rule::tailKeyLetters || (end.lead().empty() && end.tail().empty()))
        return cut;
    // Digits before the letters are numbers (5-го), whatever the digit keys give elsewhere; where
    // they stay digits on the target layout, the keys after them may still be letters (32-,bnyjuj
    // is 32-битного).
    for (char16_t c : end.lead()) {
        if (c < u'0' || c > u'9') continue;
        const std::optional<char16_t> glyph = WordEnd::glyphAt(c, *cut.conversion->from, *cut.conversion->to);
        if (glyph && *glyph != c) return cut;
    }
    // Keys at the edges whose counterparts are letters stay as typed in a cut (<ехистун, (,оги).,
    // ли[). With them the whole token's letters may make the better word: a known one, or one
    // nearly plausible where the cut made no known word either. After the letters only keys of
    // no punctuation that ends a word count: a comma there is far more often a comma, an
    // opening bracket never ends one.
    static constexpr std::u16string_view endsWord = u".,;:!?)]}\"'»“”…";
    // Only keys that give letters there can change the word: spare the conversion otherwise.
    const auto givesLetter = [&](char16_t c) {
        const std::optional<char16_t> glyph = WordEnd::glyphAt(c, *cut.conversion->from, *cut.conversion->to);
        return glyph && isLetter(*glyph);
    };
    // A quote or a bracket closes nothing that was not opened: after the letters of a word that
    // its conversion makes known as a whole, its key was a letter (' is ง on the Thai layout).
    const std::u16string_view beforeTail =
        std::u16string_view(end.typed()).substr(0, end.typed().size() - end.tail().size());
    const auto endsHere = [&](char16_t c) {
        if (endsWord.find(c) == std::u16string_view::npos) return false;
        const char16_t opener = c == u']' ? u'[' : c == u'\'' ? u'\'' : 0;
        return opener == 0 || beforeTail.find(opener) != std::u16string_view::npos;
    };
    bool edgeLetters = std::any_of(end.lead().begin(), end.lead().end(), givesLetter);
    for (std::size_t i = 0; i < end.tail().size() && !endsHere(end.tail()[i]); ++i)
        edgeLetters = edgeLetters || givesLetter(end.tail()[i]);
    if (!edgeLetters) return cut;
    std::optional<KeyboardLayoutConversion> whole = convertSmart(*converter_, end.typed());
    if (!whole || whole->to != cut.conversion->to || lexicon.blocks(whole->text)) return cut;
    const WordSplit split = WordEnd::split(whole->text);
    const KeyboardLayout& to = *whole->to;
    if (split.tail.size() > end.tail().size()) return cut;
    const std::size_t tailLetters = end.tail().size() - split.tail.size();
    // Keys the cut itself took as letters (the full stop's key is ю) are letters here too.
    const std::size_t cutTail = WordEnd::split(*cut.text).tail.size();
    const std::size_t cutTailLetters = cutTail < end.tail().size() ? end.tail().size() - cutTail : 0;
    for (std::size_t i = cutTailLetters; i < tailLetters; ++i)
        if (endsHere(end.tail()[i])) return cut;
    if (!isLettersWithMarks(split.core) || WordEnd::split(*cut.text).core == split.core ||
        runtime::codePointCount(split.core) <= runtime::codePointCount(end.core()) ||
        WP::singleScript(split.core) != std::optional<Script>(to.script))
        return cut;
    const bool known =
        WP::isKnownWord(split.core, to.script, to.lang) ||
        (cut.rule == Rule::targetKnownRun && WP::isKnownWordRun(split.core, to.script, to.lang));
    // An opening bracket's key after the letters opens nothing: it was the letter (ли[ is лих).
    const std::u16string_view takenTail = std::u16string_view(end.tail()).substr(0, tailLetters);
    const bool openingTaken = takenTail.find_first_of(u"([{") != std::u16string_view::npos;
    // A run is known by most of its letters, so one cut short of its last letters is known too.
    if (known ||
        ((isWeakTarget(cut.rule) || cut.rule == Rule::targetKnownRun) && nearlyPlausible(split.core, to)) ||
        (openingTaken && WP::isPlausible(split.core, to.script, to.lang))) {
        std::u16string text =
            split.lead + split.core + WordEnd::mapEdge(end.tail().substr(tailLetters), *whole->from, to);
        return Pick{Rule::edgeKeysWord, text, KeyboardLayoutConversion{text, whole->from, whole->to}};
    }
    return cut;
}

AutoConvertPolicy::Pick AutoConvertPolicy::pickCut(const WordEnd& end, const PersonalLexicon& lexicon) const {
    std::optional<Rule> coreRule;
    std::optional<Pick> firstFiring;
    std::optional<Pick> firstOneDefect;
    PersonalAllows personal = [&lexicon](std::u16string_view w) { return lexicon.allows(w); };
    if (std::optional<Pick> split = tailKeyLetters(end, lexicon)) return *split;
    for (const ConversionCandidate& candidate : end.candidates()) {
        const bool isCore = candidate.part == end.core();
        std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
        if (!conversion) {
            if (isCore) coreRule = Rule::noCandidate;
            continue;
        }
        if (!isCore && (conversion->text.empty() || hasNonLetterOtherThanNonJoiner(conversion->text)))
            continue;
        // A key before the capital that begins the letters gives a small letter there ([Ktd is
        // хЛев): Shift went to the capital, so the word began with it and the key was no letter.
        if (!isCore && candidate.head.empty() && !end.lead().empty() &&
            leadLetterBeforeCapital(end, *conversion))
            continue;
        const KeyboardLayout& from = *conversion->from;
        const KeyboardLayout& to = *conversion->to;
        bool targetKnown = WP::isKnownWord(conversion->text, to.script, to.lang);
        bool sourceKnown = WP::isKnownWord(candidate.part, from.script, from.lang);
        Rule rule = lexicon.allows(conversion->text) && !sourceKnown
                        ? Rule::allowedTarget
                        : gateOf(conversion->text, candidate.part, *conversion, personal);
        if (fires(rule) && (key_letters::edgeDigitsAreLetters(candidate, *conversion) ||
                            key_letters::edgePunctMakesDigits(candidate, *conversion)))
            rule = Rule::foreignDigits;
        // Keys typed without a capital that make one inside the converted word (Shift gave a
        // Georgian letter): a word merely plausible with it is rarely meant.
        if ((isWeakTarget(rule) || rule == Rule::targetCompound) &&
            !judgement_text::hasCapital(candidate.part) && judgement_text::capitalInside(conversion->text))
            rule = Rule::targetInnerCapital;
        if ((rule == Rule::sourcePlausible || rule == Rule::sourceNearKnown) &&
            !word_chars::hasDigit(conversion->text) &&
            key_letters::shiftGaveOtherLetter(candidate.part, from, to) &&
            (WP::isPlausible(conversion->text, to.script, to.lang) ||
             WP::isNearKnownWord(conversion->text, to.script, to.lang) ||
             nearlyPlausible(conversion->text, to)))
            rule = Rule::targetShiftLetters;
        if (!fires(rule) && holdsTargetScript(candidate.part, to) &&
            WP::isKnownWord(conversion->text, to.script, to.lang))
            rule = Rule::targetScriptKept;
        if (isCore) coreRule = rule;
        if (!fires(rule)) continue;
        Pick result{rule, word_edges::mapped(candidate, *conversion), conversion};
        // A word known only through the letters written onto it is weaker evidence than a wider
        // candidate that fired before it: that one keeps the edge keys as its letters.
        if (rule == Rule::targetKnownProclitics && firstFiring) return *firstFiring;
        if (targetKnown || rule == Rule::allowedTarget || rule == Rule::targetKnownAbbreviation ||
            knownTarget(rule))
            return result;
        if (rule == Rule::targetOneDefect || rule == Rule::targetNearPlausible) {
            if (!firstOneDefect) firstOneDefect = std::move(result);
        } else if (!firstFiring) {
            firstFiring = std::move(result);
        }
    }
    if (firstFiring) return *firstFiring;
    if (firstOneDefect) return *firstOneDefect;
    return Pick{coreRule.value_or(Rule::noCandidate), std::nullopt, std::nullopt};
}

Verdict AutoConvertPolicy::judgeWord(const WordEnd& end, const LayoutRef& eagerFrom, const LayoutRef& eagerTo,
                                     const PersonalLexicon& lexicon, const std::set<Script>& phraseScripts,
                                     const std::optional<std::u16string>& lastText,
                                     const std::optional<std::u16string>& lastNumber) const {
    Verdict verdict = judgeWordAlone(end, eagerFrom, eagerTo, lexicon, phraseScripts, lastText, lastNumber);
    if (std::optional<Verdict> identifier = identifierInOneScript(end, verdict, eagerFrom, eagerTo))
        return *identifier;
    if (!verdict.fires()) {
        if (std::optional<Verdict> lead = eagerLeadKeys(end, eagerFrom, eagerTo)) return *lead;
    }
    return verdict;
}

Verdict AutoConvertPolicy::judgeWordAlone(const WordEnd& end, const LayoutRef& eagerFrom,
                                          const LayoutRef& eagerTo, const PersonalLexicon& lexicon,
                                          const std::set<Script>& phraseScripts,
                                          const std::optional<std::u16string>& lastText,
                                          const std::optional<std::u16string>& lastNumber) const {
    if (end.typed().empty()) return Verdict(Rule::emptyWord);
    if (lexicon.blocks(end.core())) return Verdict(Rule::blockedWord);
    if (lexicon.allows(end.core())) return Verdict(Rule::allowedAsTyped);
    const bool eager = eagerFrom && eagerTo;

    Pick whole = pick(end, lexicon);
    // The dead key's letter belongs to the word: a pick that kept the word as typed or left the
    // key at its edge (";Αγιος") does not stand.
    if (std::optional<Verdict> dead = deadKeyWord(end);
        dead && (!fires(whole.rule) || whole.text != dead->text))
        return *dead;
    if (!fires(whole.rule) && eager) {
        if (std::optional<std::u16string> t = eagerTailPunct(end.typed(), *eagerFrom, *eagerTo)) {
            // A capital after small letters at the end was Shift for punctuation (համար: is համարՊ
            // on the Armenian layout), whatever the letters make.
            if (capitalAfterSmall(end.typed()))
                return Verdict(Rule::eagerTailCapital, *t, KeyboardLayoutConversion{*t, eagerTo, eagerTo},
                               end);
            // The last keys gave letters after the switch, and with them the word reads as one of
            // its language (the comma's key is ת in Hebrew): they were meant as letters.
            if (WP::isPlausible(end.typed(), eagerTo->script, eagerTo->lang))
                return Verdict(Rule::eagerTailLetters);
            return Verdict(Rule::eagerTailPunct, *t, KeyboardLayoutConversion{*t, eagerTo, eagerTo}, end);
        }
    }
    if (fires(whole.rule)) {
        // An abbreviation that its language writes in capitals, typed so, was meant unless the
        // keys make one of the target's language too: ЕР stays although th is an English word.
        // Only a language that lists its abbreviations can say that they make none.
        const KeyboardLayout& from = *whole.conversion->from;
        const KeyboardLayout& to = *whole.conversion->to;
        if (WP::listsAbbreviations(to.lang) && WP::isKnownAbbreviation(end.core(), from.script, from.lang) &&
            !WP::isKnownAbbreviation(whole.conversion->text, to.script, to.lang))
            return Verdict(Rule::sourceKnownAbbreviation);
        if (foreignWordWithEnding(end.core(), *whole.conversion)) return Verdict(Rule::foreignWordEnding);
        // Latin letters right before an opening bracket are a call or a manual page (execve(2)):
        // code, kept unless the conversion is a known word.
        // Only where the bracket's key gives the same bracket (the Arabic layouts mirror it).
        if (isWeakTarget(whole.rule) && from.script == Script::latin && end.tail().starts_with(u'(') &&
            WordEnd::glyphAt(u'(', from, to).value_or(u'(') == u'(')
            return Verdict(Rule::sourceCodeCall);
        // An abbreviation in capitals among words of its own script only (ЦСУ in Russian text)
        // was meant as typed unless its conversion is a known word.
        if (whole.rule != Rule::targetKnown && whole.rule != Rule::allowedTarget &&
            whole.rule != Rule::targetKnownAbbreviation && whole.rule != Rule::targetKnownTailPunct &&
            whole.rule != Rule::targetKnownEdgePunct && judgement_text::isCapsAbbreviation(end.core()) &&
            phraseScripts == std::set<Script>{whole.conversion->from->script})
            return Verdict(Rule::capsAbbreviation);
        const bool inOwnPhrase = phraseScripts == std::set<Script>{whole.conversion->from->script};
        // Two letters after a number, in a phrase of their own script, are its unit (385 կգ): of
        // two letters, some word of the other language is nearly always made.
        if (inOwnPhrase && lastNumber && isTwoLetters(end, *whole.text))
            return Verdict(Rule::unitAfterNumber);
        // So are two letters with a full stop inside a phrase of their script, the last one small:
        // an initial or an abbreviation (Հր. Ներսիսյան, 1980-1985 թթ.).
        if (inOwnPhrase && lastText && !judgement_text::endsSentence(*lastText) && end.tail() == u"." &&
            end.lead().empty() && isTwoLetters(end, *whole.text) &&
            !runtime::isUpperCase(runtime::codePointBefore(end.core(), end.core().size()).value))
            return Verdict(Rule::twoLetterAbbreviation);
        // Or two letters alone in brackets there, an abbreviation set apart ((вт), (кв)): of two
        // letters, some word of the other language is nearly always made.
        if (inOwnPhrase && lastText && end.lead() == u"(" && end.tail().starts_with(u")") &&
            wordLetters(end.core()) == 2 && wordLetters(*whole.text) == 2)
            return Verdict(Rule::twoLetterAbbreviation);
        // The ending of a number written after it with a hyphen (5-րդ, 1-ին), in a phrase of its
        // own script only, was meant: its two or three letters often make a word elsewhere (in).
        if (isNumberSuffix(end) && phraseScripts == std::set<Script>{whole.conversion->from->script})
            return Verdict(Rule::numberSuffix);
        // A word in the script of its whole phrase, after a known word of its language, that is
        // nearly a word there: a conversion that is merely plausible does not outweigh that.
        if (isWeakTarget(whole.rule) && phraseScripts == std::set<Script>{whole.conversion->from->script} &&
            lastText && !judgement_text::endsSentence(*lastText) &&
            nearlyPlausible(end.core(), *whole.conversion->from) &&
            WP::isKnownWord(*lastText, whole.conversion->from->script, whole.conversion->from->lang))
            return Verdict(Rule::phraseWeakTarget);
        if (runtime::codePointCount(end.core()) == 1) {
            // One Latin letter among digits and punctuation whose keys are all letters on the
            // target layout (96]k8, is ตุลาคม on the Thai one): a known word, no lone letter.
            // So too when the tail's keys are letters there (;j07 is жоқ. on the Kazakh one).
            const bool tailLetters = whole.rule == Rule::tailKeyLetters;
            if ((knownTarget(whole.rule) || tailLetters) &&
                judgement_text::letterCount(whole.conversion->text) >= 3 &&
                WordEnd::isAllLetters(whole.conversion->text))
                return Verdict(tailLetters ? Rule::tailKeyLetters : Rule::keysMakeKnownWord, *whole.text,
                               *whole.conversion, end);
            // Digit keys beside it that give letters there, and punctuation after (1r: is էր։ on
            // the Armenian phonetic layout, whose digit row holds letters): a known word too.
            if ((knownTarget(whole.rule) || whole.rule == Rule::targetKnownTailPunct) &&
                word_chars::hasDigit(end.typed()) && !word_chars::hasDigit(whole.conversion->text) &&
                wordLetters(whole.conversion->text) >= 2)
                return Verdict(Rule::digitKeysKnownWord, *whole.text, *whole.conversion, end);
            // The keys on both sides of the letter may give letters too ([v] is جدة on the Arabic
            // layout, where the brackets' keys are ج and ة): the whole token is the word.
            const KeyboardLayout& from = *whole.conversion->from;
            const KeyboardLayout& to = *whole.conversion->to;
            const std::u16string all = converter_->convert(end.typed(), from, to);
            if (WordEnd::isAllLetters(all) && judgement_text::letterCount(all) >= 3 &&
                WP::isKnownWord(all, to.script, to.lang))
                return Verdict(Rule::edgeKeysMakeWord, all,
                               KeyboardLayoutConversion{all, whole.conversion->from, whole.conversion->to},
                               end);
            if (std::optional<Rule> veto =
                    singleLetterVeto(end, phraseScripts, lastText, *whole.conversion->to))
                return Verdict(*veto);
        }
        return Verdict(whole.rule, *whole.text, *whole.conversion, end);
    }

    if (std::optional<Verdict> edge = edgeKeyLetter(end, phraseScripts)) return *edge;
    if (std::optional<Verdict> edge = edgeKeyLetterBeforePunct(end, phraseScripts)) return *edge;
    if (std::optional<Verdict> tail = digitKeyTail(end)) return *tail;
    if (whole.rule == Rule::sourceKnown) {
        if (std::optional<Verdict> edge = edgeKeysCommonerWord(end, phraseScripts, lastText)) return *edge;
    }

    if (std::optional<Verdict> compound = compoundPart(end, lexicon)) return *compound;

    if (whole.rule == Rule::sourceKnown) {
        if (std::optional<Verdict> phrase = phraseKnownTarget(end, phraseScripts, lastText)) return *phrase;
        if (std::optional<Verdict> common = commonerTarget(end, phraseScripts, lastText)) return *common;
    }
    if (whole.rule == Rule::sourcePlausible || whole.rule == Rule::sourceNearKnown) {
        if (std::optional<Verdict> phrase = phrasePlausibleTarget(end, phraseScripts, lastText))
            return *phrase;
    }

    if (std::optional<Verdict> code = codeName(end, eagerFrom, eagerTo)) return *code;
    if (std::optional<Verdict> abbreviation = shortAbbreviation(end, phraseScripts)) return *abbreviation;
    if (std::optional<Verdict> capitals = lettersNoInitials(end)) return *capitals;
    if (std::optional<Verdict> initials = dottedInitials(end)) return *initials;
    if (!eager) {
        if (std::optional<Verdict> parts = compoundByParts(end, lexicon)) return *parts;
    } else {
        std::u16string back = converter_->convert(end.typed(), *eagerTo, *eagerFrom);
        if (back != end.typed() && (eagerContradicted(end.typed(), *eagerFrom, *eagerTo) ||
                                    eagerStrayedFromPhrase(end, *eagerFrom, *eagerTo, phraseScripts)))
            return Verdict(Rule::eagerRevert, back, KeyboardLayoutConversion{back, eagerTo, eagerFrom}, end);
        if (std::optional<Verdict> head = eagerHeadAlong(end, eagerFrom, eagerTo)) return *head;
    }
    return Verdict(whole.rule);
}

std::optional<LayoutTypoCandidate> AutoConvertPolicy::layoutTypoCandidate(const WordEnd& end) const {
    for (const ConversionCandidate& candidate : end.candidates()) {
        std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
        if (!conversion || conversion->text.empty() || judgement_text::hasNonLetter(conversion->text))
            continue;
        Rule rule = gateOf(conversion->text, candidate.part, *conversion);
        if (rule == Rule::targetImplausible || rule == Rule::targetOneDefect)
            return LayoutTypoCandidate{*conversion, word_edges::mapped(candidate, *conversion)};
    }
    return std::nullopt;
}

bool AutoConvertPolicy::shouldLearn(std::u16string_view typed, const KeyboardLayoutConversion& conversion) {
    if (judgement_text::hasWhitespace(typed) || !conversion.from || !conversion.to) return false;
    WordSplit split = WordEnd::split(conversion.text);
    if (!PersonalLexicon::learnable(split.core)) return false;
    for (char16_t c : split.lead + split.tail)
        if ((c >= u'0' && c <= u'9') || c == u'_') return false;
    const KeyboardLayout& from = *conversion.from;
    const KeyboardLayout& to = *conversion.to;
    if (WP::isKnownWord(typed, from.script, from.lang) ||
        WP::isKnownDottedName(typed, from.script, from.lang) ||
        WP::isKnownCamelName(typed, from.script, from.lang) || WP::hasForeignPunct(conversion.text, typed))
        return false;
    // Converting back must not be justified either.
    if (fires(WP::gate(typed, to.lang, to.script, conversion.text, from.lang, from.script))) return false;
    // A conversion the automatic path makes anyway needs no dictionary entry.
    return !fires(WP::gate(conversion.text, from.lang, from.script, typed, to.lang, to.script));
}

}  // namespace vantor
