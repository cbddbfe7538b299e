#include "vantor/core/judgement/word_end_session.h"

namespace vantor {

WordEndSession::WordEndSession(const KeyboardLayoutConverter& converter, const PersonalLexicon& lexicon)
    : converter_(&converter), policy_(converter), lexicon_(&lexicon) {}

EagerStep WordEndSession::keyTyped(std::u16string_view word) {
    EagerStep step = eager_.check(word, policy_, *converter_, phrase_, *lexicon_);
    eager_.apply(step);
    return step;
}

WordEndOutcome WordEndSession::finish(const WordEnd& end) {
    const std::optional<EagerWatch::Layouts> eager = eager_.layouts();
    eager_.reset();
    const LayoutRef none;
    Verdict verdict = policy_.judgeWord(end, eager ? eager->from : none, eager ? eager->to : none, *lexicon_,
                                        phrase_.scripts(), phrase_.lastText(), phrase_.lastNumber());
    phrase_.push(end.typed());
    if (!verdict.fires() || !verdict.text) {
        // A standing mid-word conversion counts as a conversion of the word.
        if (eager)
            phrase_.converted(KeyboardLayoutConversion{end.core(), eager->from, eager->to}, end.typed());
        return WordEndOutcome{std::move(verdict), end.typed(), false};
    }
    // The judged stretch is the word's end; what stays in front of it is the prefix.
    std::u16string text = verdict.prefix + *verdict.text;
    if (verdict.conversion && !verdict.headOnly) phrase_.converted(*verdict.conversion, text);
    bool changed = text != end.typed();
    return WordEndOutcome{std::move(verdict), std::move(text), changed};
}

}  // namespace vantor
