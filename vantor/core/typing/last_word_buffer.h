#pragma once
// The word being typed, rebuilt from the characters the host reports with each key press.

#include <string>
#include <string_view>

namespace vantor {

class LastWordBuffer {
public:
    // A separator ends a word: U+0020 and every code point below it (U+007F and U+00A0 are not).
    static bool isSeparator(char32_t cp) { return cp <= 0x20; }
    static bool containsSeparator(std::u16string_view text);

    const std::u16string& value() const { return text_; }
    bool isEmpty() const { return text_.empty(); }

    // Whether the word goes on: empty `chars` change nothing (true); `chars` holding a separator
    // anywhere reset the buffer (false); anything else is appended (true).
    bool addChars(std::u16string_view chars);

    // Removes the last code point (a surrogate pair as one); the flags stay.
    void backspace();

    // Puts `text` in front of the word. Text holding a separator is refused (false, nothing
    // changes) so the buffer never holds one.
    bool prepend(std::u16string_view text);

    // Empties the text and clears both flags.
    void reset();

    // The user paused for more than 3 seconds inside this word.
    bool interrupted() const { return interrupted_; }
    void setInterrupted(bool value) { interrupted_ = value; }

    // The word was brought back by erasing the space that had ended it.
    bool resumed() const { return resumed_; }
    void setResumed(bool value) { resumed_ = value; }

private:
    std::u16string text_;
    bool interrupted_ = false;
    bool resumed_ = false;
};

}  // namespace vantor
