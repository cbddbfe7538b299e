#include "vantor/core/judgement/word_end_session.h"

namespace vantor {

WordEndSession::WordEndSession(const KeyboardLayoutConverter& converter, const PersonalLexicon& lexicon)
    : policy_(converter), lexicon_(&lexicon) {}

WordEndOutcome WordEndSession::finish(const WordEnd& end) {
    Verdict verdict =
        policy_.judgeWord(end, nullptr, nullptr, *lexicon_, phrase_.scripts(), phrase_.lastText());
    phrase_.push(end.typed());
    if (!verdict.fires() || !verdict.text) return WordEndOutcome{std::move(verdict), end.typed(), false};
    // The judged stretch is the word's end; what stays in front of it is the prefix.
    std::u16string text = verdict.prefix + *verdict.text;
    if (verdict.conversion && !verdict.headOnly) phrase_.converted(*verdict.conversion, text);
    bool changed = text != end.typed();
    return WordEndOutcome{std::move(verdict), std::move(text), changed};
}

}  // namespace vantor
