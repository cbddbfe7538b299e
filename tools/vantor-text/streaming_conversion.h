#pragma once
// Key-by-key conversion of a text that arrives in pieces, with exactly the result of converting
// each run in one go. A run is a stretch converted in one direction; it ends when the direction
// changes or at finish(). Towards Korean, keys assemble into syllables across pieces, so the
// tail of a piece waits until a character that closes any syllable.

#include <functional>
#include <string>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_converter.h"

namespace vantor::text_tool {

class StreamingConversion {
public:
    // Receives the converted text piece by piece, each with the stretch of input it came from.
    using Sink = std::function<void(std::u16string_view original, std::u16string_view converted)>;

    StreamingConversion(const KeyboardLayoutConverter& converter, Sink sink);

    // Adds `piece`, typed on `from`, to be read on `to`; another direction than the last piece's
    // starts a new run.
    void push(const KeyboardLayout& from, const KeyboardLayout& to, std::u16string_view piece);
    // Converts what is held back and ends the run.
    void finish();

private:
    void flush(std::size_t units);
    // Where the held text may be cut: after the last character, from `start` on, whose
    // conversion closes any syllable; 0 when there is none.
    std::size_t lastBreak(std::size_t start) const;

    const KeyboardLayoutConverter* converter_;
    Sink sink_;
    const KeyboardLayout* from_ = nullptr;
    const KeyboardLayout* to_ = nullptr;
    std::u16string held_;
};

}  // namespace vantor::text_tool
