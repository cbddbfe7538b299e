/*
 * Judges a word after each key: whether to convert it to another layout and, once converted,
 * whether to keep that or roll it back. `check` remembers the text and returns a step, going to
 * `checkWatch` while a conversion stands and to `checkStart` otherwise. The watch state itself
 * moves only when `apply` receives the step, so a conversion that was carried out has to be
 * applied before the next `check`. Offsets and lengths count UTF-16 units.
 */
#include "vantor/core/judgement/eager_watch.h"

#include "keyboard_layout_kit/script.h"
#include "runtime/char_props.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

namespace {

using WP = WordPlausibility;

// Letters and joiners only: digits or other punctuation inside a head are keys that give
// letters on another layout (g-upo]' is the start of a Thai run typed on the English one).
bool lettersAndJoiners(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value) && !word_chars::isJoiner(cp.value)) return false;
    return true;
}

// The head of a compound when it is settled: only the rest after it is judged.
std::optional<std::u16string> settledHeadOf(std::u16string_view text) {
    std::optional<CompoundSplit> split = WP::splitCompound(text);
    // All three conditions are needed: without a settled head of letters and joiners, the text is
    // judged only as a whole.
    if (split && lettersAndJoiners(split->head) && WP::isSettled(split->head)) return split->head;
    return std::nullopt;
}

// The text up to its first character that is not a Unicode letter.
std::u16string_view leadingLetters(std::u16string_view text) {
    std::size_t end = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (!runtime::isUnicodeLetter(cp.value)) break;
        // The end advances by whole code points, so a surrogate pair is never cut in half.
        end = cp.offset + cp.length;
    }
    return text.substr(0, end);
}

}  // namespace

std::string_view eagerStepName(EagerStepKind kind) {
    switch (kind) {
        case EagerStepKind::sameText:
            return "sameText";
        case EagerStepKind::blocked:
            return "blocked";
        case EagerStepKind::noCandidate:
            return "noCandidate";
        case EagerStepKind::personalPrefix:
            return "personalPrefix";
        case EagerStepKind::convert:
            return "convert";
        case EagerStepKind::watching:
            return "watching";
        case EagerStepKind::confirmJoiner:
            return "confirmJoiner";
        case EagerStepKind::confirmPunct:
            return "confirmPunct";
        case EagerStepKind::erasedHead:
            return "erasedHead";
        case EagerStepKind::typoKept:
            return "typoKept";
        case EagerStepKind::rollback:
            return "rollback";
    }
    return "unknown";
}

EagerStep EagerWatch::check(std::u16string_view text, const AutoConvertPolicy& policy,
                            const KeyboardLayoutConverter& converter, const PhraseContext& phrase,
                            const PersonalLexicon& lexicon) {
    // The text is remembered whatever step follows, so asking again about the same text does no
    // work until `forgetLastText` or `resume` clears it.
    if (lastText_ && *lastText_ == text) return EagerStep(EagerStepKind::sameText);
    lastText_ = std::u16string(text);
    const std::optional<std::u16string> head = settledHeadOf(text);
    // A standing conversion is judged before `blocked_` is looked at, because the block only
    // concerns starting a new one.
    if (watching()) return checkWatch(text, converter, head, lexicon);
    if (blocked_) return EagerStep(EagerStepKind::blocked);
    return checkStart(text, policy, phrase, head, lexicon);
}

EagerStep EagerWatch::checkWatch(std::u16string_view s, const KeyboardLayoutConverter& converter,
                                 const std::optional<std::u16string>& settledHead,
                                 const PersonalLexicon& lexicon) const {
    // Equal sizes mean nothing follows the settled head yet, and an offset below that size means
    // the converted stretch lies inside the head.
    if (settledHead && s.size() == settledHead->size() && offset_ < settledHead->size())
        return EagerStep(EagerStepKind::confirmJoiner);
    const std::size_t n = s.size();
    // At least two units must follow the offset: a stretch and the mark ending it. With offset 0
    // and a five-unit text ending in a comma, the stretch is the first four units.
    if (offset_ + 1 < n) {
        const runtime::CodePoint last = runtime::codePointBefore(s, n);
        // The offset comparison also keeps the unsigned length in the next `substr` from wrapping
        // round.
        if (!isLetter(last.value) && last.offset >= offset_) {
            std::u16string_view stretch = s.substr(offset_, last.offset - offset_);
            // If the stretch is neither settled nor allowed, the mark proves nothing and the
            // rollback test below still runs.
            if (WP::isSettled(stretch) || lexicon.allows(stretch))
                return EagerStep(EagerStepKind::confirmPunct);
        }
    }
    // This has to come before the `substr` calls, which throw when the offset lies beyond the end
    // of the text.
    if (n < offset_) return EagerStep(EagerStepKind::erasedHead);
    std::u16string_view head = s.substr(0, offset_);
    std::u16string_view part = s.substr(offset_);
    // `to_` can be dereferenced because `check` comes here only while `watching()` is true.
    if (!rollbackDue(part, *to_, lexicon)) return EagerStep(EagerStepKind::watching);
    // The converted stretch goes back to the very characters typed (a full stop the conversion
    // kept is no ю); only the keys typed since are taken on the old layout.
    std::u16string back = part.starts_with(converted_)
                              ? source_ + converter.convert(part.substr(converted_.size()), *to_, *from_)
                              : converter.convert(part, *to_, *from_);
    // The typo test comes last before the rollback, since it needs the source reading `back` to
    // show that going back would not help either.
    if (typoInTarget(part, back, length_, *from_, *to_)) return EagerStep(EagerStepKind::typoKept);
    return EagerStep(EagerStepKind::rollback, std::u16string(head), std::u16string(part), std::move(back),
                     from_);
}

// Tries the whole text first and then, if there is a settled head, only the rest after it. With a
// five-unit text and a three-unit head, the candidates are all five units and then the last two.
// The first one the policy converts wins.
EagerStep EagerWatch::checkStart(std::u16string_view s, const AutoConvertPolicy& policy,
                                 const PhraseContext& phrase,
                                 const std::optional<std::u16string>& settledHead,
                                 const PersonalLexicon& lexicon) const {
    struct Candidate {
        std::u16string_view head, text;
    };
    Candidate candidates[2] = {{{}, s}, {}};
    std::size_t count = 1;
    if (settledHead) candidates[count++] = {s.substr(0, settledHead->size()), s.substr(settledHead->size())};

    const std::optional<std::string> language = phrase.dominantLanguage();
    const std::optional<Script> script = phrase.dominantScript();
    EagerStep none{EagerStepKind::noCandidate};
    for (std::size_t i = 0; i < count; ++i) {
        const Candidate& c = candidates[i];
        // The rest is empty when the settled head covers the whole text.
        if (c.text.empty()) continue;
        // This ends the search rather than skipping the candidate, so a personal word matching the
        // whole text also protects the part after the head.
        if (lexicon.touchesPrefix(c.text)) return EagerStep(EagerStepKind::personalPrefix);
        Verdict verdict = policy.eagerCandidate(c.text, language, script, lexicon);
        // When nothing converts, the step reports the rule given for the whole text, not the one
        // for the rest after the head.
        if (i == 0) none.rule = verdict.rule;
        if (!verdict.text || !verdict.conversion) continue;
        // The candidates are views into the caller's text, so the step takes its own copies. The
        // target layout is read here, before the conversion is moved out below.
        EagerStep step(EagerStepKind::convert, std::u16string(c.head), std::u16string(c.text), *verdict.text,
                       verdict.conversion->to);
        step.conversion = std::move(verdict.conversion);
        step.rule = verdict.rule;
        return step;
    }
    return none;
}

void EagerWatch::apply(const EagerStep& step) {
    switch (step.kind) {
        case EagerStepKind::convert:
            // A convert step must carry its conversion, as those from `checkStart` do; it is
            // dereferenced unchecked.
            from_ = step.conversion->from;
            to_ = step.conversion->to;
            // The head is not edited, so its size is where the converted stretch begins. With a
            // head of 3 and a replacement of 4, a later text of 9 units has a part of 6, of which
            // the last 2 were typed since.
            offset_ = step.head.size();
            length_ = step.text.size();
            source_ = step.part;
            converted_ = step.text;
            break;
        case EagerStepKind::rollback:
            from_.reset();
            to_.reset();
            // Without the block, the next key could bring the same conversion back. It lasts until
            // the watch is reset.
            blocked_ = true;
            break;
        case EagerStepKind::confirmJoiner:
        case EagerStepKind::confirmPunct:
            confirm();
            break;
        case EagerStepKind::typoKept:
            // `confirm` leaves `typoKept_` alone, so the flag set next stays until `reset`.
            confirm();
            typoKept_ = true;
            break;
        case EagerStepKind::erasedHead:
            reset();
            break;
        default:
            break;
    }
}

// Hands the watched pair over to the confirmed one, so `layouts` still answers at the word end.
// Clearing the offset, the stretches and the block lets `checkStart` judge what is typed next in
// the same word.
void EagerWatch::confirm() {
    confirmedFrom_ = std::move(from_);
    confirmedTo_ = std::move(to_);
    // The explicit resets make `watching()` false whatever the moves left behind.
    from_.reset();
    to_.reset();
    offset_ = 0;
    length_ = 0;
    source_.clear();
    converted_.clear();
    blocked_ = false;
}

void EagerWatch::reset() {
    from_.reset();
    to_.reset();
    offset_ = 0;
    length_ = 0;
    source_.clear();
    converted_.clear();
    blocked_ = false;
    // Unlike `confirm`, a reset also forgets the confirmed pair, so `layouts` has nothing to
    // report for the next word.
    confirmedFrom_.reset();
    confirmedTo_.reset();
    typoKept_ = false;
}

std::optional<EagerWatch::Layouts> EagerWatch::layouts() const {
    // The watched pair takes precedence over one confirmed earlier in the same word.
    if (to_) return Layouts{from_, to_};
    if (confirmedTo_) return Layouts{confirmedFrom_, confirmedTo_};
    return std::nullopt;
}

bool EagerWatch::heldByLexicon(std::u16string_view part, const PersonalLexicon& lexicon) {
    const std::u16string core = WordEnd::split(part).core;
    // An empty core has to stop here, because every listed word starts with the empty prefix.
    if (core.empty()) return false;
    // The prefix test covers a word still being typed; `allows` adds inflected forms that are not
    // literal beginnings of an entry.
    return lexicon.allowsPrefix(core) || lexicon.allows(core);
}

bool EagerWatch::rollbackDue(std::u16string_view part, const KeyboardLayout& target,
                             const PersonalLexicon& lexicon) {
    if (heldByLexicon(part, lexicon)) return false;
    // One reading that still fits is enough to keep the conversion: a possible prefix, a known
    // word's prefix or a known compound's prefix.
    return !WP::isPossiblePrefix(part, target.script, target.lang) &&
           !WP::isKnownWordPrefix(part, target.script, target.lang) &&
           !WP::isKnownCompoundPrefix(part, target.script, target.lang);
}

bool EagerWatch::typoInTarget(std::u16string_view part, std::u16string_view back, std::size_t eagerLength,
                              const KeyboardLayout& source, const KeyboardLayout& target) {
    // The longest stretch beyond the converted text that still begins a target word.
    const std::size_t n = part.size();
    std::size_t d = 0;
    // The index is lowered before the body runs, so `i` goes from n - 1 down to eagerLength + 1.
    // With n = 8 and eagerLength = 4 it tries 7, 6 and 5. The whole part is never tried, which
    // keeps `part[d]` below within range.
    for (std::size_t i = n; i-- > eagerLength + 1;) {
        if (isLetter(part[i - 1]) && WP::isKnownWordPrefix(part.substr(0, i), target.script, target.lang)) {
            d = i;
            break;
        }
    }
    // Zero means no stretch was found, and one of up to three units is too short to count as a
    // misspelt word.
    if (d <= 3) return false;
    // A target word followed by a punctuation key pressed on the source layout is no typo.
    const std::optional<char16_t> glyph = WordEnd::glyphAt(part[d], target, source);
    if (glyph && !isLetter(*glyph) && WP::isKnownWord(part.substr(0, d), target.script, target.lang))
        return false;
    // The source reading must fail both prefix tests and show at least three impossible trigrams
    // in its leading letters; otherwise the rollback goes ahead.
    return !WP::isPossiblePrefix(back, source.script, source.lang) &&
           !WP::isKnownWordPrefix(back, source.script, source.lang) &&
           WP::impossiblePrefixTrigrams(leadingLetters(back), source.script, source.lang) >= 3;
}

}  // namespace vantor
