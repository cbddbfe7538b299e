#include "vantor/core/typing/last_word_buffer.h"

#include "runtime/utf.h"

namespace vantor {

bool LastWordBuffer::containsSeparator(std::u16string_view text) {
    // Separators are all BMP code points below U+0021, so a unit test is a code point test.
    for (char16_t unit : text)
        if (isSeparator(unit)) return true;
    return false;
}

bool LastWordBuffer::addChars(std::u16string_view chars) {
    if (chars.empty()) return true;
    if (containsSeparator(chars)) {
        reset();
        return false;
    }
    text_.append(chars);
    return true;
}

void LastWordBuffer::backspace() {
    if (text_.empty()) return;
    text_.resize(text_.size() - runtime::codePointBefore(text_, text_.size()).length);
}

bool LastWordBuffer::prepend(std::u16string_view text) {
    if (containsSeparator(text)) return false;
    text_.insert(0, text);
    return true;
}

void LastWordBuffer::reset() {
    text_.clear();
    interrupted_ = false;
    resumed_ = false;
}

}  // namespace vantor
