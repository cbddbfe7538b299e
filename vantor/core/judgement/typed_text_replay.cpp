#include "vantor/core/judgement/typed_text_replay.h"

#include "vantor/core/typing/log_text.h"

namespace vantor {

TypedTextReplay::TypedTextReplay(WordEndSession& session, ReportSink sink)
    : session_(&session), sink_(std::move(sink)) {}

void TypedTextReplay::endWord(WordEndKind kind, std::u16string& out) {
    if (word_.empty()) return;
    WordEndOutcome outcome = session_->finish(WordEnd(kind, word_));
    if (sink_)
        sink_(WordReport{LogText::of(std::u16string_view(word_)), outcome.verdict.rule, outcome.converted});
    out += outcome.text;
    word_.clear();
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
                out += word_;
                out.push_back(c);
                word_.clear();
            } else {
                word_.push_back(c);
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
            out += word_;
            word_.clear();
        }
        out.push_back(c);
        if (c == u'\n') {
            if (!lineHasText_) session_->resetPhrase();
            lineHasText_ = false;
        }
    }
}

void TypedTextReplay::finish(std::u16string& out) {
    out += word_;
    word_.clear();
    overlong_ = false;
}

}  // namespace vantor
