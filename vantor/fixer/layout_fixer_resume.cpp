// Keeping the word across a short visit of the focus elsewhere, bringing back a word whose
// ending space was erased, and the conversion of a word while it is still being typed.

#include "runtime/spawn.h"
#include "vantor/core/typing/log_text.h"
#include "vantor/fixer/layout_fixer.h"

namespace vantor {

// ---- focus hops ---------------------------------------------------------------------------------

bool LayoutFixer::focusHopIntact(const FocusHop& hop) const {
    return !busy_ && hop.keys <= 1 && buffer_.value() == hop.typed && ((hop.keys == 0) == hop.typed.empty());
}

void LayoutFixer::stashBeforeFocusHop(const std::optional<FocusIdentity>& oldKey) {
    // A chain of focus changes without typing keeps the first hop.
    if (focusHop_ && focusHop_->keys == 0 && focusHopIntact(*focusHop_)) return;
    focusHop_.reset();
    if (!oldKey || busy_) return;
    FocusHop hop;
    hop.fromKey = *oldKey;
    hop.text = buffer_.value();
    hop.interrupted = buffer_.interrupted();
    hop.phraseWords = phrase_.words();
    hop.rejected = fieldRejected_;
    hop.afterBreak = afterBreak_;
    hop.eager = eager_;
    focusHop_ = std::move(hop);
}

bool LayoutFixer::resumeAfterFocusHop(const FocusIdentity& newKey) {
    if (!focusHop_ || focusHop_->fromKey != newKey) return false;
    FocusHop hop = std::move(*focusHop_);
    focusHop_.reset();
    if (!focusHopIntact(hop)) return false;
    // A key typed during the hop went to the other element, not to this word: the word comes
    // back as it was left, but it is no longer known to be what the field holds around the
    // caret, so it is not converted automatically.
    const bool typedElsewhere = hop.keys > 0;
    buffer_.reset();
    buffer_.prepend(hop.text);
    buffer_.setInterrupted(hop.interrupted || typedElsewhere || (hop.stale && !hop.text.empty()));
    phrase_.restore(hop.phraseWords);
    fieldRejected_ = hop.rejected;
    afterBreak_ = hop.afterBreak;
    eager_ = hop.eager;
    trace("[LF] focus returned after " + std::to_string(hop.keys) +
          " key(s), buf=" + LogText::of(buffer_.value()) + " kept");
    return true;
}

// ---- word resumption ----------------------------------------------------------------------------

void LayoutFixer::resumeWord(std::shared_ptr<WordResume> resume) {
    guard(
        "resumeWord",
        [this, resume]() -> runtime::Task<void> {
            const std::uint64_t generation = actionGeneration_;
            runtime::Task<bool> checking = passwordFieldFocused();
            if (co_await std::move(checking)) co_return;
            if (!actionLive(generation)) co_return;
            buffer_.reset();
            buffer_.prepend(resume->text);
            buffer_.setResumed(true);
            phrase_.restore(resume->phraseWords);
            afterBreak_ = resume->afterBreak;
            resetEagerWatch();
            eager_.resume(resume->eagerFrom, resume->eagerTo);
            rejectAfterResume_ = true;
            resumeUndoLayout_ = resume->switchedFrom ? resume->switchedTo : nullptr;
            trace("[LF " + timeText() +
                  "] word resumed after erased space: buf=" + LogText::of(buffer_.value()) +
                  (resume->switchedFrom ? " layout -> " + resume->switchedFrom->id : std::string()));
            if (resume->switchedFrom) {
                runtime::Task<void> selecting = selectLayout(resume->switchedFrom);
                co_await std::move(selecting);
            }
        },
        [this] { syncHold(); });
}

void LayoutFixer::abandonResumedWord() {
    buffer_.reset();
    const LayoutRef layout = std::move(resumeUndoLayout_);
    resumeUndoLayout_ = nullptr;
    trace("[LF " + timeText() + "] resumed word erased" +
          (layout ? ": layout -> " + layout->id : std::string()));
    if (!layout) return;
    guard(
        "resumeUndo", [this, layout] { return selectLayout(layout); }, [this] { syncHold(); });
}

// ---- eager conversion ---------------------------------------------------------------------------

void LayoutFixer::eagerCheck() {
    if (!settings_.autoConvertWhileTyping().value() || !settings_.autoConvertEager().value() || busy_) return;
    if (buffer_.interrupted() && !eager_.watching()) return;
    if (foregroundExcluded()) return;
    EagerStep step = eager_.check(buffer_.value(), policy_, *converter_, phrase_, lexicon_);
    if (!step.edits()) {
        eager_.apply(step);
        return;
    }
    const bool convert = step.kind == EagerStepKind::convert;
    const std::string shape = LogText::of(buffer_.value());
    if (convert)
        trace("[LF " + timeText() + "] eagerConvert prefix=" + shape + " -> " +
              LogText::of(step.head + step.text) + " rule=" + std::string(ruleName(step.rule)));
    else
        trace("[LF " + timeText() + "] eagerRollback " + shape + " -> " + LogText::of(step.head + step.text));
    guard(
        convert ? "eagerConvert" : "eagerRollback",
        [this, step]() -> runtime::Task<void> {
            const std::uint64_t generation = actionGeneration_;
            runtime::Task<bool> checking = passwordFieldFocused();
            if (co_await std::move(checking) || !actionLive(generation)) co_return;
            runtime::Task<bool> retyping = retype(step.part, step.text, 0);
            if (!co_await std::move(retyping)) co_return;
            runtime::Task<void> selecting = selectLayout(step.layout);
            co_await std::move(selecting);
            if (!actionLive(generation)) co_return;
            buffer_.reset();
            buffer_.prepend(step.head + step.text);
            eager_.apply(step);
            if (step.kind == EagerStepKind::convert && step.conversion) {
                lastFrom_ = step.head + step.part;
                lastTo_ = step.head + step.text;
                lastFromLayout_ = step.conversion->from;
                lastToLayout_ = step.conversion->to;
            } else {
                lastFrom_.reset();
                lastTo_.reset();
            }
        },
        [this] { syncHold(); });
}

}  // namespace vantor
