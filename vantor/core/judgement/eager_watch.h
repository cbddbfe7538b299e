#pragma once
// The eager conversion of one word while it is typed: after each key, whether the letters so
// far are already recognisably on the wrong layout (convert them now and switch layouts), and,
// once converted, whether later letters prove the conversion wrong (roll back) or settle it
// (confirm). The watch decides; whoever edits the text carries the step out and reports back
// with `apply`, so the fixer and the text replay share every decision.

#include <optional>
#include <string>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/keyboard_layout_conversion.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/phrase_context.h"

namespace vantor {

enum class EagerStepKind {
    sameText,        // the text was examined last time already
    blocked,         // no more eager conversion for this word
    noCandidate,     // nothing to convert yet
    personalPrefix,  // a word of the user's own lists may be starting
    convert,         // replace `part` by `text` and select `layout`
    watching,        // a conversion stands and the word still fits it
    confirmJoiner,   // the user typed a joiner after the converted stretch
    confirmPunct,    // the converted stretch was completed by a punctuation mark
    erasedHead,      // the user erased into the unconverted head: the watch ends
    typoKept,        // the conversion stopped fitting, but the target word has a typo: kept
    rollback         // replace `part` by `text` and select `layout`, the source again
};

std::string_view eagerStepName(EagerStepKind kind);

struct EagerStep {
    EagerStep() = default;
    explicit EagerStep(EagerStepKind kind) : kind(kind) {}
    // An editing step: `part` becomes `text`, then `layout` is selected.
    EagerStep(EagerStepKind kind, std::u16string head, std::u16string part, std::u16string text,
              LayoutRef layout)
        : kind(kind),
          head(std::move(head)),
          part(std::move(part)),
          text(std::move(text)),
          layout(std::move(layout)) {}

    EagerStepKind kind = EagerStepKind::noCandidate;
    std::u16string head;                                 // stays as typed in front of `part`
    std::u16string part;                                 // the stretch to replace (convert, rollback)
    std::u16string text;                                 // its replacement
    std::optional<KeyboardLayoutConversion> conversion;  // convert: what the policy chose
    Rule rule = Rule::noCandidate;                       // convert: the policy's reason
    LayoutRef layout;                                    // the layout to select afterwards

    bool edits() const { return kind == EagerStepKind::convert || kind == EagerStepKind::rollback; }
};

class EagerWatch {
public:
    // The layouts of the word's standing eager conversion, for its word end: the watched pair,
    // or the confirmed one when no watch is active.
    struct Layouts {
        LayoutRef from;
        LayoutRef to;
    };

    // Examines the word's text after a key extended it. Only remembers the text; the watch
    // itself changes when the caller `apply`s the step.
    EagerStep check(std::u16string_view text, const AutoConvertPolicy& policy,
                    const KeyboardLayoutConverter& converter, const PhraseContext& phrase,
                    const PersonalLexicon& lexicon);
    // The step was carried out (for the editing steps: the text was replaced and the layout
    // selected).
    void apply(const EagerStep& step);

    // The word ended, or the buffer was reset.
    void reset();
    // A resumed word is never converted eagerly.
    void block() { blocked_ = true; }
    // A word brought back after its ending space was erased: the layouts it stood on count as
    // confirmed, and it is not converted eagerly again.
    void resume(LayoutRef from, LayoutRef to) {
        reset();
        confirmedFrom_ = std::move(from);
        confirmedTo_ = std::move(to);
        blocked_ = true;
        lastText_.reset();
    }
    // The text changed behind the watch's back (an erase): examine it again even if it repeats.
    void forgetLastText() { lastText_.reset(); }

    bool watching() const { return to_ != nullptr; }
    bool typoKept() const { return typoKept_; }
    std::optional<Layouts> layouts() const;

    // Later letters show the converted part cannot become a word of `target`.
    static bool rollbackDue(std::u16string_view part, const KeyboardLayout& target,
                            const PersonalLexicon& lexicon);
    // The converted part stopped fitting because the user misspelt a target word, not because
    // the conversion was wrong: the source reading `back` is hopeless.
    static bool typoInTarget(std::u16string_view part, std::u16string_view back, std::size_t eagerLength,
                             const KeyboardLayout& source, const KeyboardLayout& target);
    static bool heldByLexicon(std::u16string_view part, const PersonalLexicon& lexicon);

private:
    EagerStep checkWatch(std::u16string_view text, const KeyboardLayoutConverter& converter,
                         const std::optional<std::u16string>& settledHead,
                         const PersonalLexicon& lexicon) const;
    EagerStep checkStart(std::u16string_view text, const AutoConvertPolicy& policy,
                         const PhraseContext& phrase, const std::optional<std::u16string>& settledHead,
                         const PersonalLexicon& lexicon) const;
    void confirm();

    LayoutRef from_, to_;
    std::size_t offset_ = 0;    // UTF-16 units of the head left unconverted
    std::size_t length_ = 0;    // UTF-16 units of the converted text when it was typed
    std::u16string source_;     // the converted stretch as it was typed
    std::u16string converted_;  // and as the conversion wrote it
    bool blocked_ = false;
    LayoutRef confirmedFrom_, confirmedTo_;
    bool typoKept_ = false;
    std::optional<std::u16string> lastText_;
};

}  // namespace vantor
