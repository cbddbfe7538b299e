#pragma once
// Replays a text as if it were typed key by key and lets the word-end correction act on it:
// a word ends at a space (a space end) or at Tab or a line break (a held end); a blank line
// starts a new phrase. Whitespace passes through untouched; only converted words change.
// With eager conversion on, the letters of a word are also judged after every key, as the
// fixer does by default: a conversion mid-word selects the other layout, so the rest of the
// word's keys give that layout's characters. Memory stays bounded however long the input is.

#include <functional>
#include <string>
#include <string_view>

#include "vantor/core/judgement/word_end_session.h"
#include "vantor/core/plausibility/rule.h"

namespace vantor {

class TypedTextReplay {
public:
    // What became of one finished word. `shape` is the word's LogText summary, never the word.
    struct WordReport {
        std::string shape;
        Rule rule;
        bool converted;
    };
    using ReportSink = std::function<void(const WordReport&)>;

    // Longer runs without a separator are passed through unjudged and exactly as typed, as no
    // real word is this long.
    static constexpr std::size_t kMaxWordUnits = 1024;

    struct Options {
        bool eager = false;
    };

    explicit TypedTextReplay(WordEndSession& session, ReportSink sink = {});
    TypedTextReplay(WordEndSession& session, Options options, ReportSink sink = {});

    // Appends to `out` the corrected form of everything up to the last separator seen; the
    // word still being typed is held back.
    void feed(std::u16string_view text, std::u16string& out);
    // The input ended: the unfinished word had no word end, so it stays as typed.
    void finish(std::u16string& out);

private:
    void endWord(WordEndKind kind, std::u16string& out);
    void dropWord(std::u16string& out);
    void dropOverlong(std::u16string& out);
    void typeKey(char16_t c);

    WordEndSession* session_;
    Options options_;
    ReportSink sink_;
    std::u16string word_;
    std::u16string typed_;                  // eager: the word's characters as typed, before any conversion
    const DeadKey* pendingDead_ = nullptr;  // eager: a dead key waiting for its letter
    bool overlong_ = false;
    bool lineHasText_ = false;
};

}  // namespace vantor
