#include "vantor/core/judgement/typed_text_replay.h"

#include "keyboard_layout_kit/dead_keys.h"
#include "vantor/core/typing/log_text.h"

namespace vantor {

TypedTextReplay::TypedTextReplay(WordEndSession& session, ReportSink sink)
    : TypedTextReplay(session, Options{}, std::move(sink)) {}

TypedTextReplay::TypedTextReplay(WordEndSession& session, Options options, ReportSink sink)
    : session_(&session), options_(options), sink_(std::move(sink)) {}

void TypedTextReplay::endWord(WordEndKind kind, std::u16string& out) {
    if (word_.empty()) return;
    WordEndOutcome outcome = session_->finish(WordEnd(kind, word_));
    if (sink_)
        sink_(WordReport{LogText::of(std::u16string_view(word_)), outcome.verdict.rule, outcome.converted});
    out += outcome.text;
    word_.clear();
    typed_.clear();
    pendingDead_ = nullptr;
}

void TypedTextReplay::dropWord(std::u16string& out) {
    out += word_;
    word_.clear();
    typed_.clear();
    pendingDead_ = nullptr;
    session_->abandonWord();
}

// An eager conversion of the run's beginning is undone: the rest of the run passes through as
// typed, so keeping it would leave the run half converted.
void TypedTextReplay::dropOverlong(std::u16string& out) {
    if (options_.eager) word_ = typed_;
    dropWord(out);
}

// The text gives the characters as the keys produce them on the layout the user started the
// word on; after an eager conversion the same key gives the other layout's character.
void TypedTextReplay::typeKey(char16_t c) {
    if (!options_.eager) {
        word_.push_back(c);
        return;
    }
    typed_.push_back(c);
    if (std::optional<EagerWatch::Layouts> layouts = session_->eagerLayouts()) {
        // A dead key of the new layout gives nothing until the next key, which it may accent.
        if (const DeadKey* dead = dead_keys::onKeyOf(c, *layouts->from, *layouts->to)) {
            pendingDead_ = dead;
            return;
        }
        c = WordEnd::glyphAt(c, *layouts->from, *layouts->to).value_or(c);
    }
    if (pendingDead_) {
        c = dead_keys::compose(*pendingDead_, c).value_or(c);
        pendingDead_ = nullptr;
    }
    word_.push_back(c);
    const EagerStep step = session_->keyTyped(word_);
    if (step.edits()) word_ = step.head + step.text;
}

void TypedTextReplay::feed(std::u16string_view text, std::u16string& out) {
    for (char16_t c : text) {
        const bool separator = c <= u' ';
        if (!separator) {
            lineHasText_ = true;
            if (overlong_) {
                out.push_back(c);
            } else if (word_.size() >= kMaxWordUnits) {
                overlong_ = true;
                dropOverlong(out);
                out.push_back(c);
            } else {
                typeKey(c);
            }
            continue;
        }
        overlong_ = false;
        if (c == u' ') {
            endWord(WordEndKind::space, out);
        } else if (c == u'\t' || c == u'\n' || c == u'\r') {
            endWord(WordEndKind::held, out);
        } else {
            // Any other control character resets the word without judging it.
            dropWord(out);
        }
        out.push_back(c);
        if (c == u'\n') {
            if (!lineHasText_) session_->resetPhrase();
            lineHasText_ = false;
        }
    }
}

void TypedTextReplay::finish(std::u16string& out) {
    dropWord(out);
    overlong_ = false;
}

}  // namespace vantor
