// The corrections besides the layout conversion at a word end: the replacement list, the Caps
// Lock fix and typo correction with the system spell checker, and the spell answers that refine
// a conversion (a converted word that is a misspelt word of the target language).

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/caps_lock_fix.h"
#include "vantor/core/typing/log_text.h"
#include "vantor/fixer/action_abandoned.h"
#include "vantor/fixer/layout_fixer.h"
#include "vantor/fixer/replacement_matcher.h"

namespace vantor {

namespace {

const char* endName(const WordEnd& end) {
    return end.kind() == WordEndKind::space ? "space" : "held";
}

// A count of zero adds nothing, so log lines for words that were never judged carry no candidates
// field.
std::string candidatesText(std::size_t count) {
    return count > 0 ? " candidates=" + std::to_string(count) : std::string();
}

}  // namespace

// ---- replacements -------------------------------------------------------------------------------

bool LayoutFixer::applyReplacement(const WordEnd& end) {
    const ReplacementList& list = settings_.replacements().value();
    if (list.empty()) return false;
    // The whole typed text is tried first, with empty head and tail, so an entry that contains
    // punctuation wins over one for the bare word.
    std::vector<ConversionCandidate> tries{{u"", end.typed(), u""}};
    for (ConversionCandidate& candidate : end.candidates()) tries.push_back(std::move(candidate));
    for (const ConversionCandidate& candidate : tries) {
        if (candidate.part.empty()) continue;
        const std::optional<ReplacementMatch> match =
            ReplacementMatcher::find(list, candidate.part, *converter_);
        if (!match) continue;
        // The word is settled from here on. Buffer and eager watch are cleared before the action
        // starts, so the same letters are not handled a second time.
        buffer_.reset();
        resetEagerWatch();
        // The match names a layout only in some cases, and the phrase may still decline the
        // switch; null means the layout stays.
        const LayoutRef switchTo = match->layout ? phrase_.replacementSwitchTarget(match->layout) : nullptr;
        const bool held = end.kind() == WordEndKind::held;
        const std::optional<std::int64_t> heldId = end.heldId();
        // What surrounds the matched part is kept: head "(", expansion "by the way" and tail ")"
        // give "(by the way)".
        std::u16string text = candidate.head + match->expansion + candidate.tail;
        return guard(
            "replacement",
            [this, end, text = std::move(text), switchTo] { return replacementAction(end, text, switchTo); },
            [this, held, heldId] {
                if (held && heldId) runtime::spawn(loop_, automation_.releaseHeldKey(*heldId));
                syncHold();
            });
    }
    return false;
}

// Erases the whole typed word and types the finished text, which already contains head and tail.
// The steps keep a fixed order: extend the hold, check for a password field, edit, switch the
// layout, then record the undo data.
runtime::Task<void> LayoutFixer::replacementAction(WordEnd end, std::u16string text, LayoutRef switchTo) {
    const std::uint64_t generation = actionGeneration_;
    const bool space = end.kind() == WordEndKind::space;
    if (!space && end.heldId()) {
        runtime::Task<void> extending = automation_.extendHold(*end.heldId());
        co_await std::move(extending);
        if (!actionLive(generation)) throw ActionAbandoned();
    }
    runtime::Task<bool> checking = passwordFieldFocused();
    // The check comes before the log line too, so a word from a password field is not written to
    // the trace here.
    if (co_await std::move(checking)) co_return;
    if (!actionLive(generation)) throw ActionAbandoned();
    trace("[LF " + timeText() + "] replacement " + LogText::of(end.typed()) + " -> " + LogText::of(text) +
          (switchTo ? " (blind, switch to " + switchTo->id + ")" : std::string()) + " [" + endName(end) +
          "]");
    // The space that ended the word is already in the field, so it is erased and typed again with
    // the text. A held key has not added anything.
    const std::u16string ending = space ? u" " : u"";
    runtime::Task<bool> retyping = retype(end.typed() + ending, text + ending, 0);
    if (!co_await std::move(retyping)) co_return;
    if (switchTo) {
        runtime::Task<void> selecting = selectLayout(switchTo);
        co_await std::move(selecting);
    }
    lastFrom_ = end.typed();
    lastTo_ = text;
    lastEnding_ = ending;
    // With no layouts recorded, an undo exchanges the texts and does not switch.
    lastFromLayout_ = nullptr;
    lastToLayout_ = nullptr;
    lastManual_ = false;
    undoable_ = space;
    // Undoing a replacement must not put its short form on the list of excluded words; this flag
    // makes undoAction() skip the learning.
    lastWasReplacement_ = true;
    lastWasCapsFix_ = false;
}

// ---- Caps Lock ----------------------------------------------------------------------------------

runtime::Task<void> LayoutFixer::fixCapsLockOnly(WordEnd end, std::shared_ptr<WordResume> resume) {
    const std::uint64_t generation = actionGeneration_;
    const std::u16string swapped = CapsLockFix::swapCase(end.typed());
    trace("[LF " + timeText() + "] autoConvert word=" + LogText::of(end.typed()) + " -> " +
          LogText::of(swapped) + " [" + endName(end) + "] rule=capsLock");
    const bool space = end.kind() == WordEndKind::space;
    if (!space && end.heldId()) {
        runtime::Task<void> extending = automation_.extendHold(*end.heldId());
        co_await std::move(extending);
        if (!actionLive(generation)) throw ActionAbandoned();
    }
    runtime::Task<bool> checking = passwordFieldFocused();
    if (co_await std::move(checking)) co_return;
    if (!actionLive(generation)) throw ActionAbandoned();
    const std::u16string ending = space ? u" " : u"";
    runtime::Task<bool> retyping = retype(end.typed() + ending, swapped + ending, 0);
    if (!co_await std::move(retyping)) co_return;
    // The resume record must match what is now on the screen, and it changes only after the edit
    // went through.
    if (resume) resume->text = swapped;
    // Comes after the retyping, so a refused edit leaves Caps Lock as the user had it.
    runtime::Task<void> releasing = releaseCapsLock();
    co_await std::move(releasing);
    lastFrom_ = end.typed();
    lastTo_ = swapped;
    lastEnding_ = ending;
    lastFromLayout_ = nullptr;
    lastToLayout_ = nullptr;
    lastManual_ = false;
    undoable_ = space;
    lastWasReplacement_ = false;
    // Undoing this fix says something about the case, not about the word, so nothing is learnt
    // from it.
    lastWasCapsFix_ = true;
    if (settings_.autoConvertHintCount() < 3) {
        settings_.incrementAutoConvertHintCount();
        services_.hud.autoConverted(end.typed(), swapped, "capsLock");
    }
}

runtime::Task<void> LayoutFixer::releaseCapsLock() {
    // Cleared before the wait and kept so even if the switch fails; otherwise the words that
    // follow would be taken for typed under Caps Lock.
    capsLockOn_ = false;
    bool off = false;
    try {
        runtime::Task<bool> switching = automation_.setCapsLock();
        off = co_await std::move(switching);
    } catch (const std::exception&) {
        off = false;  // the word stays retyped; only the switch failed
    }
    trace("[LF " + timeText() + "] capsLock off" + (off ? "" : " (failed)"));
}

// ---- typos --------------------------------------------------------------------------------------

runtime::Task<TypoPrecheck> LayoutFixer::typoPrecheck(WordEnd end, bool eagerConverted, bool sentenceStart,
                                                      bool allowHeld) {
    TypoPrecheckInput input;
    input.allowHeld = allowHeld;
    // With no known foreground app, both names stay empty and the policy decides without them.
    if (foreground_) {
        input.className = runtime::utf16ToUtf8(foreground_->className);
        input.appId = runtime::utf16ToUtf8(foreground_->id);
    }
    input.typoCodeApps = settings_.typoCodeApps().value();
    input.eagerConverted = eagerConverted;
    input.sentenceStart = sentenceStart;
    const TypoPrecheck plain = TypoPolicy::precheck(end, input, layouts(), lexicon_);
    if (plain.refusal != Rule::typoBuiltinApp || !TypoPolicy::hasProseFields(input.appId)) co_return plain;
    // Some editors of code hold prose fields too (a commit message): those are corrected.
    input.proseField = true;
    // The word is judged again as if the field were prose. If it would be refused even then,
    // asking the host about the field is pointless, and this more exact reason is returned.
    const TypoPrecheck prose = TypoPolicy::precheck(end, input, layouts(), lexicon_);
    if (prose.refusal) co_return prose;
    runtime::Task<std::optional<std::vector<std::u16string>>> asking = automation_.focusedDomClasses();
    const std::optional<std::vector<std::u16string>> classes = co_await std::move(asking);
    std::vector<std::string> names;
    if (classes)
        for (const std::u16string& name : *classes) names.push_back(runtime::utf16ToUtf8(name));
    // If the classes could not be read, the field does not count as prose and the first refusal
    // stands.
    if (classes && TypoPolicy::isProseField(input.appId, names)) co_return prose;
    std::string shown = "null";
    if (classes) {
        shown.clear();
        // The log shows eight names at most. "null" stands for classes that could not be read,
        // while an empty list leaves the field blank.
        for (std::size_t i = 0; i < names.size() && i < 8; ++i) shown += (i ? "," : "") + names[i];
    }
    trace("[LF " + timeText() + "] typoFix word=" + LogText::of(end.core()) +
          ": not a prose field, classes=" + shown);
    co_return plain;
}

// Asks the spell checker about one word and judges its suggestions. If skip is empty, verdict and
// its fix are both set, and callers rely on that. The first layout gives the language of the
// query, the second is the one the suggestions are judged against. The layout must not be null.
runtime::Task<LayoutFixer::TypoFix> LayoutFixer::spellFix(std::u16string core, LayoutRef layout,
                                                          const KeyboardLayout& judgeLayout,
                                                          std::optional<std::int64_t> heldId) {
    const std::uint64_t generation = actionGeneration_;
    if (heldId) {
        runtime::Task<void> extending = automation_.extendHold(*heldId);
        co_await std::move(extending);
        if (!actionLive(generation)) throw ActionAbandoned();
    }
    // The password check has to come before the query, so that a word from such a field is not
    // handed to the spell checker.
    runtime::Task<bool> checking = passwordFieldFocused();
    if (co_await std::move(checking)) co_return TypoFix{std::nullopt, Rule::typoSecureField};
    runtime::Task<std::optional<SpellQueryResult>> asking = spell_.query(core, layout->lang);
    const std::optional<SpellQueryResult> answer = co_await std::move(asking);
    if (!actionLive(generation)) throw ActionAbandoned();
    // No answer and a correctly spelt word are separate reasons, so that the log can tell them
    // apart; neither has a verdict.
    if (!answer) co_return TypoFix{std::nullopt, Rule::typoUnavailable};
    if (!answer->misspelled) co_return TypoFix{std::nullopt, Rule::typoSpelledOk};
    TypoVerdict verdict = TypoPolicy::judge(core, answer->suggestions, judgeLayout);
    // Worked out before the verdict is moved from in the next statement. A verdict without a fix
    // is still returned, since callers log how many candidates it had.
    const std::optional<Rule> skip = verdict.fix ? std::nullopt : std::optional<Rule>(verdict.rule);
    co_return TypoFix{std::move(verdict), skip};
}

// Corrects a misspelt word that needed no layout conversion. The result is recorded like a
// conversion, but without layouts, and an erase right after it is watched in the same way.
runtime::Task<void> LayoutFixer::maybeFixTypo(WordEnd end, bool eagerConverted,
                                              std::shared_ptr<WordResume> resume, bool sentenceStart) {
    // Off means off: not even a question to the spell checker.
    if (!settings_.fixTypos().value()) co_return;
    const std::string core = LogText::of(end.core());
    auto skip = [&](Rule rule, std::size_t candidates) {
        trace("[LF " + timeText() + "] typoFix word=" + core +
              " -> skip rule=" + std::string(ruleName(rule)) + candidatesText(candidates));
    };
    runtime::Task<TypoPrecheck> prechecking = typoPrecheck(end, eagerConverted, sentenceStart, false);
    const TypoPrecheck precheck = co_await std::move(prechecking);
    if (precheck.refusal || !precheck.layout || precheck.layout->lang.empty()) {
        // With no refusal given, the missing piece is a layout or its language, so the language is
        // reported as the reason.
        const Rule rule = precheck.refusal.value_or(Rule::typoLanguage);
        // Known and very short words stop here without a log line.
        if (rule != Rule::typoKnownWord && rule != Rule::typoTooShort) skip(rule, 0);
        co_return;
    }
    // The word is checked in the layout it was typed in, so one layout serves for both language
    // and judging. No held key is passed, because the precheck above was told not to allow held
    // ends.
    runtime::Task<TypoFix> asking = spellFix(end.core(), precheck.layout, *precheck.layout, std::nullopt);
    const TypoFix answer = co_await std::move(asking);
    // Logged apart from the other reasons so that the word itself is left out of the line.
    if (answer.skip == Rule::typoSecureField) {
        trace("[LF " + timeText() + "] typoFix -> skip rule=typoSecureField");
        co_return;
    }
    if (answer.skip) {
        skip(*answer.skip, answer.verdict ? answer.verdict->candidates.size() : 0);
        co_return;
    }
    const TypoVerdict& verdict = *answer.verdict;
    // Only the core was checked, so the punctuation around it is put back: for "teh," the core
    // "teh" becomes "the" and the text "the,".
    const std::u16string text = end.lead() + *verdict.fix + end.tail();
    trace("[LF " + timeText() + "] typoFix word=" + core + " -> " + LogText::of(*verdict.fix) + " rule=" +
          std::string(ruleName(verdict.rule)) + " candidates=" + std::to_string(verdict.candidates.size()));
    const bool space = end.kind() == WordEndKind::space;
    const std::u16string ending = space ? u" " : u"";
    // No further password check is needed here: spellFix() has just made it, and tested after its
    // last wait that the action is still live.
    runtime::Task<bool> retyping = retype(end.typed() + ending, text + ending, 0);
    if (!co_await std::move(retyping)) co_return;
    if (resume) resume->text = text;
    lastFrom_ = end.typed();
    lastTo_ = text;
    lastEnding_ = ending;
    lastFromLayout_ = nullptr;
    lastToLayout_ = nullptr;
    lastManual_ = false;
    undoable_ = space;
    lastWasReplacement_ = false;
    lastWasCapsFix_ = false;
    // Only after a space, because the countdown in armRejectWatch() includes that space.
    if (space) armRejectWatch(text, end.typed());
    services_.typoIntro.afterFix(end.core(), *verdict.fix);
}

// Handles a word typed in the wrong layout and misspelt as well: "ghbdn" reads "привт" in Russian,
// which the spell checker can turn into "привет". An empty result means that the caller keeps the
// verdict it had.
runtime::Task<std::optional<Verdict>> LayoutFixer::layoutTypoVerdict(WordEnd end, bool sentenceStart) {
    if (!settings_.fixTypos().value()) co_return std::nullopt;
    const std::optional<LayoutTypoCandidate> candidate = policy_.layoutTypoCandidate(end);
    if (!candidate) co_return std::nullopt;
    // Has the ending of the typed word but the converted text, so that core, lead and tail are
    // those of the target language.
    const WordEnd converted = end.withTyped(candidate->text);
    const std::string shape = LogText::of(end.typed()) + " as " + LogText::of(converted.core());
    auto skip = [&](Rule rule, std::size_t candidates) {
        trace("[LF " + timeText() + "] layoutTypo word=" + shape +
              " -> skip rule=" + std::string(ruleName(rule)) + candidatesText(candidates));
    };
    // Held ends are allowed here, unlike in maybeFixTypo(), since the result feeds a conversion
    // that also runs while a key is held.
    runtime::Task<TypoPrecheck> prechecking = typoPrecheck(converted, false, sentenceStart, true);
    const TypoPrecheck precheck = co_await std::move(prechecking);
    if (precheck.refusal || !precheck.layout || precheck.layout->lang.empty()) {
        skip(precheck.refusal.value_or(Rule::typoLanguage), 0);
        co_return std::nullopt;
    }
    const LayoutRef& target = candidate->conversion.to;
    // The precheck finds its layout from the text alone. If its language is not that of the
    // conversion target, the spell checker would answer for the wrong language.
    if (!target || precheck.layout->lang != target->lang) {
        skip(Rule::typoLanguage, 0);
        co_return std::nullopt;
    }
    // The held key's id goes along so that its hold is extended before the query, which may take a
    // while.
    runtime::Task<TypoFix> asking = spellFix(converted.core(), precheck.layout, *target, end.heldId());
    const TypoFix answer = co_await std::move(asking);
    if (answer.skip) {
        skip(*answer.skip, answer.verdict ? answer.verdict->candidates.size() : 0);
        co_return std::nullopt;
    }
    std::u16string text = converted.lead() + *answer.verdict->fix + converted.tail();
    trace("[LF " + timeText() + "] layoutTypo word=" + shape + " -> " + LogText::of(text) +
          " rule=layoutTypoFixed candidates=" + std::to_string(answer.verdict->candidates.size()));
    // The conversion takes its own copy of the text first, because the verdict below moves the
    // text away.
    KeyboardLayoutConversion conversion{text, candidate->conversion.from, target};
    // Carries the original end, not the converted one: the field still shows the letters as typed,
    // and those are what must be erased.
    co_return Verdict(Rule::layoutTypoFixed, std::move(text), std::move(conversion), end);
}

// Corrects one part of a compound and leaves the rest as converted. The verdict is taken by value,
// so the parts referred to below live as long as this coroutine, whatever the caller does with its
// own.
runtime::Task<std::optional<Verdict>> LayoutFixer::compoundPartTypoVerdict(WordEnd end, Verdict verdict,
                                                                           bool sentenceStart) {
    if (!settings_.fixTypos().value() || !verdict.parts || !verdict.conversion) co_return std::nullopt;
    const VerdictParts& parts = *verdict.parts;
    const WordEnd part = end.withTyped(parts.part);
    const std::string shape = LogText::of(end.typed()) + " part " + LogText::of(parts.part);
    auto skip = [&](Rule rule, std::size_t candidates) {
        trace("[LF " + timeText() + "] compoundTypo word=" + shape +
              " -> skip rule=" + std::string(ruleName(rule)) + candidatesText(candidates));
    };
    // The part opens a sentence only if no letter precedes it in the word: after "(" it still can,
    // after "well-" it cannot.
    const bool partStart = sentenceStart && !WordEnd::hasLetter(parts.before);
    runtime::Task<TypoPrecheck> prechecking = typoPrecheck(part, false, partStart, true);
    const TypoPrecheck precheck = co_await std::move(prechecking);
    if (precheck.refusal || !precheck.layout || precheck.layout->lang.empty()) {
        skip(precheck.refusal.value_or(Rule::typoLanguage), 0);
        co_return std::nullopt;
    }
    const LayoutRef& target = verdict.conversion->to;
    if (!target || precheck.layout->lang != target->lang) {
        skip(Rule::typoLanguage, 0);
        co_return std::nullopt;
    }
    runtime::Task<TypoFix> asking = spellFix(part.core(), precheck.layout, *target, end.heldId());
    const TypoFix answer = co_await std::move(asking);
    if (answer.skip) {
        skip(*answer.skip, answer.verdict ? answer.verdict->candidates.size() : 0);
        co_return std::nullopt;
    }
    // The corrected part goes back into its place: before "well-", fix "known" and nothing after
    // it give "well-known".
    std::u16string text = parts.before + part.lead() + *answer.verdict->fix + part.tail() + parts.after;
    trace("[LF " + timeText() + "] compoundTypo word=" + shape + " -> " + LogText::of(text) +
          " rule=layoutTypoFixed candidates=" + std::to_string(answer.verdict->candidates.size()));
    KeyboardLayoutConversion conversion{text, verdict.conversion->from, target};
    // The end is that of the whole word, so the edit replaces all of it and not just the corrected
    // part.
    co_return Verdict(Rule::layoutTypoFixed, std::move(text), std::move(conversion), end);
}

// ---- the spell warm-up --------------------------------------------------------------------------

void LayoutFixer::armSpellWarmUp() {
    // The flag keeps a second call from subscribing again; such a call only repeats the attempt
    // below.
    if (!spellWatched_) {
        spellWatched_ = true;
        // The new value is ignored, because the warm-up depends on both settings and reads them
        // afresh. Whichever is turned on last starts it.
        fixTyposWatch_ = settings_.fixTypos().subscribe([this](bool) { maybeWarmUpSpell(); });
        autoConvertWatch_ =
            settings_.autoConvertWhileTyping().subscribe([this](bool) { maybeWarmUpSpell(); });
    }
    maybeWarmUpSpell();
}

void LayoutFixer::maybeWarmUpSpell() {
    // The first real word should not wait for the spell checker to load its dictionaries.
    if (spellWarmed_ || !settings_.fixTypos().value() || !settings_.autoConvertWhileTyping().value()) return;
    // Set before the task starts, so the warm-up is started once at most, even if the settings are
    // turned off and on again.
    spellWarmed_ = true;
    // Runs on the loop by itself; nothing here waits for it.
    runtime::spawn(loop_, spell_.warmUp({"ru", "en"}));
}

}  // namespace vantor
