/*
 * Edits a UTF-16 string through two offsets, a caret and an anchor, whose span is the selection.
 * Inserting, erasing and plain moves set both to one place and so drop the selection, while the
 * extend methods move the caret alone. Positions passed in are clamped to the text length, and
 * arrow steps go by code points.
 */
#include "host/sim/sim_text_field.h"

#include <algorithm>
#include <memory>

#include "runtime/graphemes.h"
#include "runtime/utf.h"

namespace vantor {

std::u16string SimTextField::selectedText() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void SimTextField::insert(std::u16string_view text) {
    const std::size_t start = selectionStart();
    text_.replace(start, selectionEnd() - start, text);
    caret_ = anchor_ = start + text.size();
}

void SimTextField::backspace() {
    if (selectionStart() != selectionEnd()) {
        // Replacing the selection with nothing erases it and leaves the caret at its start.
        insert(u"");
        return;
    }
    if (caret_ == 0) return;
    // One code unit is the starting point. For a surrogate pair ending at caret 2 that gives 1,
    // while code point mode goes back to 0.
    std::size_t start = caret_ - 1;
    if (backspaceUnit_ == BackspaceUnit::codePoint) {
        start = runtime::codePointBefore(text_, caret_).offset;
    } else if (backspaceUnit_ == BackspaceUnit::grapheme) {
        start = runtime::graphemeStartBefore(text_, caret_);
    }
    text_.erase(start, caret_ - start);
    caret_ = anchor_ = start;
}

void SimTextField::moveCaret(std::size_t position) {
    caret_ = anchor_ = std::min(position, text_.size());
}

void SimTextField::select(std::size_t start, std::size_t end) {
    anchor_ = std::min(start, text_.size());
    caret_ = std::min(end, text_.size());
}

void SimTextField::moveLeft() {
    // An arrow on a selection collapses it to that side without a further step.
    if (selectionStart() != selectionEnd()) return moveCaret(selectionStart());
    if (caret_ > 0) moveCaret(runtime::codePointBefore(text_, caret_).offset);
}

void SimTextField::moveRight() {
    if (selectionStart() != selectionEnd()) return moveCaret(selectionEnd());
    if (caret_ < text_.size()) moveCaret(caret_ + runtime::codePointAt(text_, caret_).length);
}

void SimTextField::extendLeft() {
    if (caret_ > 0) caret_ = runtime::codePointBefore(text_, caret_).offset;
}

void SimTextField::extendRight() {
    if (caret_ < text_.size()) caret_ += runtime::codePointAt(text_, caret_).length;
}

void SimTextField::extendTo(std::size_t position) {
    caret_ = std::min(position, text_.size());
}

void SimTextField::setText(std::u16string text) {
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
}

}  // namespace vantor
