// The automatic conversion of a finished word, the edit that carries it out, and learning
// from the user's answer to it (an erase right after, or the hotkey).

#include "runtime/debug_print.h"
#include "runtime/spawn.h"
#include "runtime/text_case.h"
#include "vantor/core/judgement/caps_lock_fix.h"
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/core/typing/log_text.h"
#include "vantor/fixer/action_abandoned.h"
#include "vantor/fixer/layout_fixer.h"
#include "vantor/fixer/retype_plan.h"

namespace vantor {

namespace {

// A token with no core, such as one made of punctuation alone, comes back whole, so the result is
// empty only when the text itself is empty.
std::u16string coreOrWhole(std::u16string_view text) {
    const WordSplit split = WordEnd::split(text);
    return split.core.empty() ? std::u16string(text) : split.core;
}

// The lowercased core is the key of the reject watch, so "Word," and "word" count as the same word
// there.
std::u16string lowerCore(std::u16string_view text) {
    return runtime::toLower(coreOrWhole(text));
}

const char* endName(const WordEnd& end) {
    return end.kind() == WordEndKind::space ? "space" : "held";
}

// Control characters, tabs and line breaks count too, since they all sort at or below the plain
// space; the no-break space lies above it and needs its own test.
bool hasWhitespace(std::u16string_view text) {
    for (char16_t c : text)
        if (c <= u' ' || c == u'\u00A0') return true;
    return false;
}

}  // namespace

void LayoutFixer::autoConvert(ConversionInput input) {
    const bool held = input.end.kind() == WordEndKind::held;
    // The held state and id are copied out first: the action takes the input over by move, while
    // the second callback still needs the id to let the key go.
    const std::optional<std::int64_t> heldId = input.end.heldId();
    guard(
        "autoConvert", [this, input]() mutable { return autoConvertAction(std::move(input)); },
        [this, held, heldId] {
            // The release is started on the loop and not awaited, as this callback is no
            // coroutine, so syncHold() does not wait for it to finish.
            if (held && heldId) runtime::spawn(loop_, automation_.releaseHeldKey(*heldId));
            syncHold();
        });
}

runtime::Task<bool> LayoutFixer::passwordFieldFocused() {
    // A check that failed is no "no": typing into what may be a password field would put the
    // user's words where they must never go, so a failed check blocks the edit.
    runtime::Task<std::optional<bool>> asking = automation_.isPasswordFieldFocused();
    const std::optional<bool> password = co_await std::move(asking);
    // An empty answer turns into true, so a caller must read true as "do not type here", not as
    // proof of a password field. An exception is not caught here and reaches the caller.
    co_return password.value_or(true);
}

// Replaces old, which must stand right before the caret, with replacement. It returns false when
// the plan is refused and nothing was touched, and true when the edit is done. It throws when the
// action was abandoned or typing failed, so callers may record undo data only after true.
runtime::Task<bool> LayoutFixer::retype(std::u16string old, std::u16string replacement, int extraBackspaces) {
    // Taken before the first wait; comparing it after each later wait tells whether this action is
    // still the current one.
    const std::uint64_t generation = actionGeneration_;
    const std::optional<RetypePlan> plan = RetypePlanner::plan(old, replacement, extraBackspaces);
    if (!plan) {
        trace("[LF " + timeText() +
              "] retype: skip, the text to erase holds an emoji of several code points");
        co_return false;
    }
    if (plan->kept > 0)
        trace("[LF " + timeText() + "] retype: keep " +
              LogText::of(std::u16string_view(old).substr(0, plan->kept)) + ", BS x" +
              std::to_string(plan->backspaces) + " + type " + LogText::of(plan->typed));
    // The backspaces must have finished before anything is typed, or they would eat the new text.
    // The action may have ended during that wait, so it is tested again before typing.
    if (plan->backspaces > 0) {
        runtime::Task<void> erasing = automation_.backspace(plan->backspaces);
        co_await std::move(erasing);
        if (!actionLive(generation)) throw ActionAbandoned();
    }
    // Nothing left to type means the edit was a pure deletion, complete once the backspaces are
    // done.
    if (plan->typed.empty()) co_return true;
    std::exception_ptr failure;
    try {
        runtime::Task<void> typing = automation_.typeText(plan->typed);
        co_await std::move(typing);
    } catch (const std::exception&) {
        // The exception is only stored here because C++ does not allow co_await inside a catch
        // block, and typing the old text back has to wait.
        failure = std::current_exception();
    }
    // This test comes before the look at failure: once the action is abandoned, nothing is typed
    // any more, not even the restored text.
    if (!actionLive(generation)) throw ActionAbandoned();
    if (!failure) co_return true;
    // The erase went through but the new text did not: put back what the user typed, as far as
    // the host lets us, rather than leave the word erased.
    const std::u16string_view erased = std::u16string_view(old).substr(plan->kept);
    runtime::debugPrint("[LayoutFixer] retype failed, typing the erased text back: erased=" +
                        LogText::of(erased));
    services_.hud.editFailed();
    std::u16string back(erased);
    // Extra backspaces go beyond old, so the space they took is added separately. Callers that put
    // the trailing space into old itself pass 0.
    if (extraBackspaces > 0) back += u" ";
    try {
        runtime::Task<void> restoring = automation_.typeText(back);
        co_await std::move(restoring);
    } catch (const std::exception& again) {
        // A second failure is only logged, so that the exception passed on below is the one that
        // stopped the edit.
        runtime::debugPrint(std::string("[LayoutFixer] typing the erased text back failed: ") + again.what());
    }
    std::rethrow_exception(failure);
}

// A null layout means "no switch wanted" and does nothing. The result of select() is not looked
// at, so a refused switch does not stop the caller.
runtime::Task<void> LayoutFixer::selectLayout(LayoutRef layout) {
    // After a click or a switch to another app, the layout would go to the wrong place.
    if (!layout || (busy_ && actionInterrupted_)) co_return;
    runtime::Task<bool> selecting = inputSource_.select(*layout);
    co_await std::move(selecting);
}

// Settles the verdict first, with the spell checker's help where the converted word looks
// misspelt. Then it either edits the text or, if nothing fires, tries the Caps Lock fix or typo
// correction instead. Undo data, the phrase and the reject watch for an edit change only after
// retype() has returned true.
runtime::Task<void> LayoutFixer::autoConvertAction(ConversionInput input) {
    const std::uint64_t generation = actionGeneration_;
    const WordEnd& end = input.end;
    const std::string word = LogText::of(end.typed());
    if (input.checkField)
        trace("[LF " + timeText() + "] autoConvert word=" + word + " after pause: field unreadable");

    Verdict verdict = policy_.judgeWord(end, input.eagerFrom, input.eagerTo, lexicon_, input.scripts,
                                        input.lastText, input.lastNumber);
    trace("[LF " + timeText() + "] autoConvert word=" + word + " -> " +
          (verdict.text ? LogText::of(verdict.prefix + *verdict.text) : std::string("null")) + " [" +
          endName(end) + "] rule=" + std::string(ruleName(verdict.rule)));

    // Only the spell checks use this; the verdict above was reached without it.
    const bool sentenceStart = input.afterBreak || TypoPolicy::startsSentence(input.lastText);
    const bool eagerWord = input.eagerFrom && input.eagerTo;
    // A converted word that reads wrong in the target language may be a misspelt word of it.
    if ((verdict.rule == Rule::targetImplausible || verdict.rule == Rule::targetOneDefect) && !eagerWord) {
        runtime::Task<std::optional<Verdict>> asking = layoutTypoVerdict(end, sentenceStart);
        // An empty answer means the spell checker had nothing better, and the first verdict stays
        // in force.
        if (std::optional<Verdict> typo = co_await std::move(asking)) verdict = std::move(*typo);
        if (!actionLive(generation)) throw ActionAbandoned();
    } else if (verdict.rule == Rule::targetCompoundParts && verdict.parts) {
        // Here only one part of a compound is in doubt, so that part alone is checked and the rest
        // is kept. Unlike the branch above, this one also takes words converted while typed.
        runtime::Task<std::optional<Verdict>> asking = compoundPartTypoVerdict(end, verdict, sentenceStart);
        if (std::optional<Verdict> typo = co_await std::move(asking)) verdict = std::move(*typo);
        if (!actionLive(generation)) throw ActionAbandoned();
    }

    if (!verdict.text || !verdict.fires()) {
        if (input.eagerFrom && input.eagerTo) {
            // The word was converted while it was typed and the conversion stands.
            phrase_.converted(KeyboardLayoutConversion{end.core(), input.eagerFrom, input.eagerTo},
                              end.typed());
            // The screen already shows the converted word, so the keys really typed are found by
            // converting back: "привет" from Russian to US English gives "ghbdtn". That is the
            // spelling to learn if the user erases the word.
            if (end.kind() == WordEndKind::space)
                armRejectWatch(end.typed(),
                               converter_->convert(end.typed(), *input.eagerTo, *input.eagerFrom));
            const LayoutRef after = phrase_.layoutAfterWord(input.eagerTo, layouts());
            // The eager conversion has already chosen eagerTo, so a switch is needed only when the
            // phrase calls for another layout. The resume record notes both sides of it.
            if (after && after != input.eagerTo) {
                trace("[LF " + timeText() + "] layout after eager word -> " + after->id);
                runtime::Task<void> selecting = selectLayout(after);
                co_await std::move(selecting);
                if (input.resume) {
                    input.resume->switchedFrom = input.eagerTo;
                    input.resume->switchedTo = after;
                }
            }
        }
        // At most one of the two corrections runs, with Caps Lock first: a word in inverted case
        // is not sent on to the spell checker.
        if (capsLockOn_ && CapsLockFix::inverted(end.core())) {
            runtime::Task<void> fixing = fixCapsLockOnly(end, input.resume);
            co_await std::move(fixing);
        } else {
            runtime::Task<void> fixing =
                maybeFixTypo(end, eagerWord && !input.eagerTypoKept, input.resume, sentenceStart);
            co_await std::move(fixing);
        }
        co_return;
    }

    // A verdict that fires with text must carry a conversion as well; it is read here without a
    // test.
    const KeyboardLayoutConversion conversion = *verdict.conversion;
    // The verdict may narrow the edit to the end of the word. Its prefix then stays on the screen
    // untouched, and is joined to the text only where the whole word is needed: the resume record,
    // the phrase and the reject watch.
    const WordEnd replaced = verdict.end ? *verdict.end : end;
    std::u16string text = *verdict.text;
    const bool space = end.kind() == WordEndKind::space;
    // Typed with Caps Lock on by accident, on the wrong layout as well.
    const bool capsFix = capsLockOn_ && CapsLockFix::inverted(coreOrWhole(text));
    if (capsFix) {
        const std::u16string swapped = CapsLockFix::swapCase(text);
        trace("[LF " + timeText() + "] autoConvert capsLock: " + LogText::of(text) + " -> " +
              LogText::of(swapped) + " rule=capsLock");
        text = swapped;
    }
    // The key that ended the word is still held back, so its hold is extended before the password
    // check and the edit, which take time.
    if (!space && end.heldId()) {
        runtime::Task<void> extending = automation_.extendHold(*end.heldId());
        co_await std::move(extending);
        if (!actionLive(generation)) throw ActionAbandoned();
    }
    runtime::Task<bool> checking = passwordFieldFocused();
    if (co_await std::move(checking)) {
        trace("[LF " + timeText() + "] autoConvert word=" + word + " -> skip: password field");
        co_return;
    }
    if (!actionLive(generation)) throw ActionAbandoned();
    // After a space the caret is behind that space, so it belongs to both sides: "ghbdtn " becomes
    // "привет ". With a held key nothing follows the word yet, and no space is added.
    runtime::Task<bool> retyping =
        retype(replaced.typed() + (space ? u" " : u""), text + (space ? u" " : u""), 0);
    if (!co_await std::move(retyping)) co_return;
    if (input.resume) input.resume->text = verdict.prefix + text;
    if (capsFix) {
        runtime::Task<void> releasing = releaseCapsLock();
        co_await std::move(releasing);
    }

    // When only the head of the word was converted, the phrase and the active layout stay as they
    // are.
    if (!verdict.headOnly) {
        phrase_.converted(conversion, verdict.prefix + text);
        LayoutRef after = phrase_.layoutAfterWord(conversion.to, layouts());
        if (!after) after = conversion.to;
        if (after != conversion.to) trace("[LF " + timeText() + "] layout after word -> " + after->id);
        runtime::Task<void> selecting = selectLayout(after);
        co_await std::move(selecting);
        if (input.resume) {
            // A revert clears the eager pair. Otherwise the pair is set only if none is there yet,
            // so later conversions of the same word keep the first source layout.
            if (verdict.rule == Rule::eagerRevert) {
                input.resume->eagerFrom = nullptr;
                input.resume->eagerTo = nullptr;
            } else if (!input.resume->eagerTo && conversion.from != conversion.to) {
                input.resume->eagerFrom = conversion.from;
                input.resume->eagerTo = conversion.to;
            }
            if (after != conversion.to) {
                input.resume->switchedFrom = conversion.to;
                input.resume->switchedTo = after;
            }
        }
    }

    // Undo works on the edited part alone, without the prefix, and puts the same ending back
    // behind it. It is offered only after a space.
    lastFrom_ = replaced.typed();
    lastTo_ = text;
    lastEnding_.assign(space ? 1 : 0, u' ');
    lastFromLayout_ = conversion.from;
    lastToLayout_ = conversion.to;
    undoable_ = space;
    lastWasReplacement_ = false;
    if (space) {
        std::u16string typed = replaced.typed();
        // If the replaced text was itself made by an eager conversion, it is turned back to the
        // keys first pressed, so the watch learns what the user typed.
        if (input.eagerFrom && input.eagerTo && conversion.from == input.eagerTo)
            typed = converter_->convert(typed, *input.eagerTo, *input.eagerFrom);
        armRejectWatch(verdict.prefix + text, typed);
    }
    // The hint is shown for the first three fixes only, on a counter shared with the Caps Lock
    // fix. A revert neither shows it nor counts.
    if (verdict.rule != Rule::eagerRevert && settings_.autoConvertHintCount() < 3) {
        settings_.incrementAutoConvertHintCount();
        services_.hud.autoConverted(replaced.typed(), text, ruleName(verdict.rule));
    }
    // False even if the case was swapped too: the layout changed as well, so an undo must still be
    // learnt.
    lastWasCapsFix_ = false;
}

// ---- the reject watch ---------------------------------------------------------------------------

void LayoutFixer::armRejectWatch(const std::u16string& converted, const std::u16string& typed) {
    rejectCountdown_ = 0;
    rejectWord_.reset();
    rejectAfterResume_ = false;
    const std::u16string w = lowerCore(typed);
    if (w.empty() || w == lowerCore(converted)) return;
    if (!PersonalLexicon::learnable(w)) return;
    // One erase for each code unit, plus one for the space behind the word: "привет" gives 7.
    rejectCountdown_ = static_cast<int>(converted.size()) + 1;
    rejectWord_ = w;
}

void LayoutFixer::onAutoConvertRejected() {
    if (!rejectWord_) return;
    // Copied before the reset below destroys the stored word.
    const std::u16string w = *rejectWord_;
    rejectCountdown_ = 0;
    rejectWord_.reset();
    // The erased conversion no longer counts for the phrase, so its entry is taken back, unless
    // the watch is marked as running after a resume.
    if (!rejectAfterResume_) phrase_.pop();
    rejectAfterResume_ = false;
    fieldRejected_.insert(w);
    const int count = ++rejectCounts_[w];
    trace("[LF " + timeText() + "] autoConvert rejected by erase: " + LogText::of(w) + " x" +
          std::to_string(count));
    // One erase may be a slip, so it only counts and marks the word for this field. The second one
    // excludes the word in the settings, unless it is listed there already.
    if (count >= 2 && !lexicon_.has(settings_.undoneWords().value(), w)) {
        settings_.addUndoneWord(w);
        services_.hud.wordExcluded(w);
    }
}

// ---- undo by hotkey -----------------------------------------------------------------------------

bool LayoutFixer::undoLastAutoConvert() {
    // Text in the buffer means a new word has begun, so the last edit no longer stands right
    // before the caret and must not be erased.
    if (!buffer_.isEmpty() || !undoable_ || !lastFrom_ || !lastTo_) return false;
    return guard(
        "convert", [this] { return undoAction(); }, [this] { syncHold(); });
}

runtime::Task<void> LayoutFixer::undoAction() {
    // Copies, because the fields are swapped below while both texts are still needed for learning.
    const std::u16string from = *lastFrom_;
    const std::u16string to = *lastTo_;
    trace("[LF " + timeText() + "] undo autoConvert: " + LogText::of(to) + " -> " + LogText::of(from));
    // The hotkey is already the user's answer, so the countdown for an erase ends here.
    rejectCountdown_ = 0;
    runtime::Task<bool> retyping = retype(to + lastEnding_, from + lastEnding_, 0);
    if (!co_await std::move(retyping)) co_return;
    const LayoutRef fromLayout = lastFromLayout_;
    // Replacements, Caps Lock fixes and typo corrections record no layout, so undoing them changes
    // only the text.
    if (fromLayout) {
        runtime::Task<void> selecting = selectLayout(fromLayout);
        co_await std::move(selecting);
    }
    // Swapping makes the next press the reverse edit. After "ghbdtn" to "привет" is undone,
    // lastFrom_ is "привет" and lastTo_ is "ghbdtn", so another press brings "привет" back.
    std::swap(lastFrom_, lastTo_);
    std::swap(lastFromLayout_, lastToLayout_);
    // The hotkey may be pressed again at once to redo the change.
    undoable_ = true;
    if (!lastWasReplacement_ && !lastWasCapsFix_) markUndone(to, from);
}

// The restored word is excluded from conversion and the replaced one loses its exclusion and its
// allowed entry. A redo calls this with the two exchanged, which moves the exclusion to the other
// word. Texts with whitespace are more than one word and teach nothing.
void LayoutFixer::markUndone(const std::u16string& replaced, const std::u16string& restored) {
    if (hasWhitespace(replaced) || hasWhitespace(restored)) return;
    const std::u16string r = coreOrWhole(restored);
    const std::u16string c = coreOrWhole(replaced);
    // Must be read before the word is added, or it would look blocked already and the notice would
    // not appear.
    const bool wasBlocked = lexicon_.blocks(r);
    settings_.addUndoneWord(r);
    settings_.removeUndoneWord(c);
    settings_.removeAllowedWord(c);
    if (!wasBlocked) services_.hud.wordExcluded(r);
}

}  // namespace vantor
