// Hyphenated and joined words: a settled head with a wrong-layout tail, the reverse, and a
// compound converted piece by piece.
#include <algorithm>

#include "runtime/utf.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

}  // namespace

// Gives the part after the joiner as a word of its own when the head already reads as settled.
// Nothing comes back when the word does not split, the tail has no letters, or the lexicon already
// knows them.
std::optional<WordEnd> AutoConvertPolicy::compoundTail(const WordEnd& end, const PersonalLexicon& lexicon) {
    std::optional<CompoundSplit> split = WP::splitCompound(end.typed());
    if (!split || split->tail.empty() || !WP::isSettled(split->head)) return std::nullopt;
    WordEnd sub = end.withTyped(split->tail);
    if (sub.core().empty() || lexicon.knows(sub.core())) return std::nullopt;
    return sub;
}

// Mirror of compoundTail: here the tail must be settled and the head must not be. As compoundTail
// asks for a settled head, at most one of the two yields a part for the same word.
std::optional<WordEnd> AutoConvertPolicy::compoundHead(const WordEnd& end, const PersonalLexicon& lexicon) {
    std::optional<CompoundSplit> split = WP::splitCompound(end.typed());
    if (!split || split->tail.empty() || !WP::isSettled(split->tail) || WP::isSettled(split->head))
        return std::nullopt;
    std::u16string head = split->head;
    head.pop_back();  // the joiner: every joiner is one UTF-16 unit
    // A head that was only the joiner leaves no letters to judge.
    if (head.empty()) return std::nullopt;
    WordEnd sub = end.withTyped(std::move(head));
    if (sub.core().empty() || lexicon.knows(sub.core())) return std::nullopt;
    return sub;
}

// Converts a hyphenated candidate as a whole, then checks each piece against the keys it came
// from. One piece may have an implausible target if the others carry enough evidence. The first
// candidate that passes gives the verdict.
std::optional<Verdict> AutoConvertPolicy::compoundByParts(const WordEnd& end,
                                                          const PersonalLexicon& lexicon) const {
    for (const ConversionCandidate& candidate : end.candidates()) {
        if (candidate.part.find(u'-') == std::u16string::npos) continue;
        std::optional<KeyboardLayoutConversion> conversion = convertSmart(*converter_, candidate.part);
        if (!conversion) continue;
        const KeyboardLayout& from = *conversion->from;
        const KeyboardLayout& to = *conversion->to;
        std::vector<std::u16string> sources = judgement_text::splitAt(candidate.part, u'-');
        std::vector<std::u16string> targets = judgement_text::splitAt(conversion->text, u'-');
        // Pieces are paired by index, so both sides need the same number of them; the counts
        // differ when the conversion loses a hyphen or gains one.
        if (sources.size() != targets.size() || sources.size() < 2) continue;

        bool acceptable = true;
        std::size_t sum = 0;
        std::size_t longest = 0;
        std::optional<std::size_t> tolerated;
        std::size_t toleratedLength = 0;
        for (std::size_t i = 0; i < sources.size() && acceptable; ++i) {
            const std::u16string& s = sources[i];
            const std::u16string& d = targets[i];
            std::size_t length = runtime::codePointCount(d);
            // These tests reject the whole candidate, not just the piece: one bad piece makes the
            // reading of the others doubtful.
            if (d.empty() || judgement_text::hasNonLetter(d) || length < 2 ||
                WP::singleScript(s) != std::optional<Script>(from.script) || lexicon.blocks(s) ||
                lexicon.allows(s)) {
                acceptable = false;
                break;
            }
            // A target the lexicon allows skips the gate, unless the typed piece is a known word
            // of the source layout; then the gate decides.
            Rule rule = lexicon.allows(d) && !WP::isKnownWord(s, from.script, from.lang)
                            ? Rule::allowedTarget
                            : WP::gate(d, from.lang, from.script, s, to.lang, to.script);
            if (fires(rule)) {
                sum += length;
                longest = std::max(longest, length);
            } else if (rule == Rule::targetImplausible && !WP::isSettled(s) && !tolerated) {
                // Only one such piece is tolerated, and its length stays out of sum so that it can
                // be weighed against the firing pieces below. A second one rejects the candidate.
                tolerated = i;
                toleratedLength = length;
            } else {
                acceptable = false;
            }
        }
        // Some firing piece needs four letters or more, and the firing pieces together must be at
        // least as long as the tolerated one. A firing 4 beside a tolerated 4 passes, 4 beside 5
        // does not, and two firing pieces of 3 fail on longest.
        if (!acceptable || longest <= 3 || sum < toleratedLength) continue;

        std::u16string head = WordEnd::mapEdge(candidate.head, from, to);
        std::u16string tail = WordEnd::mapEdge(candidate.tail, from, to);
        Verdict verdict(Rule::targetCompoundParts, head + conversion->text + tail, *conversion, end);
        if (tolerated) {
            // The tolerated piece is set apart from the text around it. With three pieces and the
            // second tolerated, before gets the mapped lead, the first piece and a hyphen; after
            // gets a hyphen, the third piece and the mapped tail.
            VerdictParts parts{head, targets[*tolerated], u""};
            for (std::size_t i = 0; i < *tolerated; ++i) parts.before += targets[i] + u"-";
            for (std::size_t i = *tolerated + 1; i < targets.size(); ++i) parts.after += u"-" + targets[i];
            parts.after += tail;
            verdict.parts = std::move(parts);
        }
        return verdict;
    }
    return std::nullopt;
}

// Converts a head, joiner included as its last unit, between the layouts of its tail's conversion.
// Only the from and to of that conversion are read, so its text may be empty. No result means the
// head stays as typed.
std::optional<std::u16string> AutoConvertPolicy::headAlongWithTail(
    std::u16string_view head, const KeyboardLayoutConversion& tail) const {
    if (head.size() < 2) return std::nullopt;
    const std::u16string_view letters = head.substr(0, head.size() - 1);  // every joiner is one unit
    const KeyboardLayout& from = *tail.from;
    const KeyboardLayout& to = *tail.to;
    if (judgement_text::allInScript(letters, to.script)) return std::nullopt;
    // The joiner's key may give a letter there (the apostrophe's is ง on the Thai layout): it is
    // that letter when the head with it is a known word or run.
    const std::optional<char16_t> joiner = WordEnd::glyphAt(head.back(), from, to);
    if (joiner && isLetter(*joiner)) {
        // Tried before the source-word test below, so a head that is a word as typed still
        // converts when the joiner's letter completes a known word or run there.
        const std::u16string whole = converter_->convert(head, from, to);
        if (judgement_text::allInScript(whole, to.script) &&
            (WP::isKnownWord(whole, to.script, to.lang) || WP::isKnownWordRun(whole, to.script, to.lang)))
            return whole;
    }
    if (WP::isKnownWord(letters, from.script, from.lang)) return std::nullopt;
    const std::u16string converted = converter_->convert(letters, from, to);
    if (!judgement_text::allInScript(converted, to.script) ||
        !fires(WP::gate(converted, from.lang, from.script, letters, to.lang, to.script)))
        return std::nullopt;
    // Only the letters were converted, so the joiner goes back as it was typed.
    return converted + std::u16string(1, head.back());
}

std::optional<Verdict> AutoConvertPolicy::compoundPart(const WordEnd& end,
                                                       const PersonalLexicon& lexicon) const {
    if (std::optional<WordEnd> sub = compoundTail(end, lexicon)) {
        // The part is the end of the typed word, so cutting off its length leaves the head with
        // its joiner, the form headAlongWithTail expects.
        std::u16string head = end.typed().substr(0, end.typed().size() - sub->typed().size());
        Pick tail = pick(*sub, lexicon);
        // A name's near-plausible shape is no evidence for one part of a compound.
        if (fires(tail.rule) && tail.rule != Rule::targetNearPlausible) {
            // A one-letter tail converts only after a head in the target's script; otherwise the
            // verdict holds the rule alone, with no text.
            if (runtime::codePointCount(sub->core()) == 1 &&
                WP::singleScript(head) != std::optional<Script>(tail.conversion->to->script))
                return Verdict(Rule::singleLetterContext);
            // When the head goes along, the verdict covers the whole word, so the conversion is
            // rebuilt with a text that holds both parts.
            if (std::optional<std::u16string> both = headAlongWithTail(head, *tail.conversion))
                return Verdict(
                    tail.rule, *both + *tail.text,
                    KeyboardLayoutConversion{*both + *tail.text, tail.conversion->from, tail.conversion->to},
                    end);
            // The head stays: the verdict covers the tail alone and carries the head beside it as
            // typed.
            return Verdict(tail.rule, *tail.text, *tail.conversion, sub, head);
        }
    }

    if (std::optional<WordEnd> sub = compoundHead(end, lexicon)) {
        Pick head = pick(*sub, lexicon);
        if (fires(head.rule) && head.rule != Rule::targetNearPlausible &&
            runtime::codePointCount(sub->core()) > 1) {
            std::u16string rest = end.typed().substr(sub->typed().size());
            // The tail merely looked settled as typed (its digit keys are letters there): when it
            // converts on its own to the head's script, it goes along (every joiner is one unit).
            if (rest.size() > 1) {
                Pick tail = pick(end.withTyped(rest.substr(1)), lexicon);
                // One verdict holds one pair of layouts, so both parts must have been converted
                // between the same two.
                if (fires(tail.rule) && tail.rule != Rule::targetNearPlausible &&
                    tail.conversion->from == head.conversion->from &&
                    tail.conversion->to == head.conversion->to) {
                    std::u16string text = *head.text + rest.substr(0, 1) + *tail.text;
                    return Verdict(head.rule, text,
                                   KeyboardLayoutConversion{text, head.conversion->from, head.conversion->to},
                                   end);
                }
            }
            // The remainder begins with the joiner, so appending it to the converted head restores
            // the whole word with its tail as typed.
            return Verdict(head.rule, *head.text + rest, *head.conversion, end, u"", true);
        }
    }
    return std::nullopt;
}

}  // namespace vantor
