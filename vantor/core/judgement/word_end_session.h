#pragma once
// The word-end correction as a small session fed one finished word at a time: each word is
// judged with the phrase context of the words before it, and the context learns the word
// (and its conversion) afterwards. The text command drives it today; the fixer's automatic
// conversion makes the same calls.

#include <string>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/eager_watch.h"
#include "vantor/core/judgement/personal_lexicon.h"
#include "vantor/core/judgement/phrase_context.h"
#include "vantor/core/typing/word_end.h"

namespace vantor {

struct WordEndOutcome {
    Verdict verdict;
    std::u16string text;     // the word as the correction leaves it
    bool converted = false;  // `text` differs from what was typed because of the verdict
};

class WordEndSession {
public:
    // The converter and the lexicon must outlive the session.
    WordEndSession(const KeyboardLayoutConverter& converter, const PersonalLexicon& lexicon);

    // With eager conversion on: the word being typed is now `word`. A step that edits tells
    // the caller to replace its `part` with its `text`; the watch then assumes it was done.
    EagerStep keyTyped(std::u16string_view word);
    // The word ended; an eager conversion standing on it is judged with it.
    WordEndOutcome finish(const WordEnd& end);
    // The word was dropped unjudged (or the input ended inside it).
    void abandonWord() { eager_.reset(); }
    // A new phrase begins (a blank line, a focus change).
    void resetPhrase() { phrase_.reset(); }
    const PhraseContext& phrase() const { return phrase_; }
    // The layouts of the eager conversion standing on the current word, if any: keys typed now
    // give the characters of `to` where the user expected those of `from`.
    std::optional<EagerWatch::Layouts> eagerLayouts() const { return eager_.layouts(); }

private:
    const KeyboardLayoutConverter* converter_;
    AutoConvertPolicy policy_;
    EagerWatch eager_;
    const PersonalLexicon* lexicon_;
    PhraseContext phrase_;
};

}  // namespace vantor
