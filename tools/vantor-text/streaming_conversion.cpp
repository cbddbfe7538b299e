/*
 * Converts text in pieces by buffering it in held_ and passing the sink a prefix that later input
 * no longer affects. push() appends and flushes, towards Hangul only up to the cut lastBreak()
 * finds; finish() flushes the rest. The layouts are kept as pointers, so they must outlive the
 * run.
 */
#include "tools/vantor-text/streaming_conversion.h"

#include <algorithm>

#include "runtime/utf.h"

namespace vantor::text_tool {

namespace {

// Compatibility jamo: the only characters the Korean layout's syllable assembly joins.
bool isJamo(char16_t c) {
    return c >= 0x3131 && c <= 0x3163;
}

}  // namespace

StreamingConversion::StreamingConversion(const KeyboardLayoutConverter& converter, Sink sink)
    : converter_(&converter), sink_(std::move(sink)) {}

void StreamingConversion::push(const KeyboardLayout& from, const KeyboardLayout& to,
                               std::u16string_view piece) {
    if (&from != from_ || &to != to_) {
        // Held text goes out under the old direction, before the pointers change. On the first
        // push held_ is empty, so flush() returns before using the null pointers.
        finish();
        from_ = &from;
        to_ = &to;
    }
    const std::size_t start = held_.size();
    held_.append(piece);
    flush(to.script == Script::hangul ? lastBreak(start) : held_.size());
}

void StreamingConversion::finish() {
    flush(held_.size());
}

std::size_t StreamingConversion::lastBreak(std::size_t start) const {
    // Text before `start` was searched by the previous push and held no break.
    std::size_t end = held_.size();
    while (end > start) {
        const runtime::CodePoint cp = runtime::codePointBefore(held_, end);
        const std::u16string converted =
            converter_->convert(std::u16string_view(held_).substr(cp.offset, cp.length), *from_, *to_);
        if (std::none_of(converted.begin(), converted.end(), isJamo)) return end;
        end = cp.offset;
    }
    return 0;
}

void StreamingConversion::flush(std::size_t units) {
    if (units == 0) return;
    const std::u16string_view original = std::u16string_view(held_).substr(0, units);
    sink_(original, converter_->convert(original, *from_, *to_));
    // Erased only after the sink returns, since `original` points into held_.
    held_.erase(0, units);
}

}  // namespace vantor::text_tool
