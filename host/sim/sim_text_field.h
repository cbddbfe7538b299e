#pragma once
// The focused text field of a simulated window: text, caret and selection, edited the way a
// plain edit control does it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// What one Backspace erases: editors differ. A plain edit control erases a UTF-16 unit (and so
// can split a surrogate pair), most erase a code point, browsers a whole grapheme (an emoji with
// its modifiers).
enum class BackspaceUnit : std::uint8_t { codeUnit, codePoint, grapheme };

class SimTextField {
public:
    SimTextField() = default;
    explicit SimTextField(std::u16string text)
        : text_(std::move(text)), caret_(text_.size()), anchor_(caret_) {}

    const std::u16string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::u16string selectedText() const;

    // Replaces the selection (or inserts at the caret) and puts the caret after the text.
    void insert(std::u16string_view text);
    // Deletes the selection, or the unit before the caret.
    void backspace();
    void setBackspaceUnit(BackspaceUnit unit) { backspaceUnit_ = unit; }
    void moveCaret(std::size_t position);
    // Selects [start, end) with the caret at `end`.
    void select(std::size_t start, std::size_t end);
    void moveLeft();
    void moveRight();
    // Shift with an arrow, Home or End: the caret moves, the other end of the selection stays.
    void extendLeft();
    void extendRight();
    void extendTo(std::size_t position);
    void setText(std::u16string text);

private:
    std::u16string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    BackspaceUnit backspaceUnit_ = BackspaceUnit::codePoint;
};

}  // namespace vantor
