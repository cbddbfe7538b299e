/*
 * Splits streamed text into byte runs, each tagged with the layout it belongs to, without keeping
 * the characters themselves. feed() sends letters to letter() and the rest to between(); both
 * report through the sink, and only a byte count waits for the next letter. finish() has to follow
 * the last piece, or the waiting bytes go unreported.
 */
#include "tools/vantor-text/mixed_segmenter.h"

#include <unicode/uchar.h>

#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"
#include "tools/vantor-text/utf8_prefix.h"

namespace vantor::text_tool {

MixedSegmenter::MixedSegmenter(const KeyboardLayout& latin, const KeyboardLayout& foreign, RunSink sink)
    : latinKeys_(latin), foreignKeys_(foreign), sink_(std::move(sink)) {}

void MixedSegmenter::feed(std::u16string_view piece) {
    for (const runtime::CodePoint cp : runtime::CodePoints(piece)) {
        const std::uint64_t bytes = utf8Length(cp.value);
        if (const std::optional<Script> script = scriptOfRune(cp.value)) {
            letter(*script == Script::latin, bytes);
        } else {
            between(cp.value, bytes);
        }
    }
}

void MixedSegmenter::letter(bool latin, std::uint64_t bytes) {
    // Whatever waited goes with this letter: the stretch goes on when the script is the same,
    // and a new stretch takes it otherwise.
    sink_(latin, undecided_ + bytes);
    undecided_ = 0;
    started_ = true;
    latin_ = latin;
    cut_ = false;
}

void MixedSegmenter::between(char32_t cp, std::uint64_t bytes) {
    // Before the first letter there is no stretch to join, so leading characters wait: "12мир"
    // first reports 2 + 2 = 4 bytes as foreign.
    if (!started_ || cut_) {
        undecided_ += bytes;
        return;
    }
    const LayoutKeyIndex& keys = latin_ ? latinKeys_ : foreignKeys_;
    if (u_isUWhiteSpace(static_cast<UChar32>(cp)) || keys.contains(cp)) {
        sink_(latin_, bytes);
    } else {
        cut_ = true;
        undecided_ += bytes;
    }
}

void MixedSegmenter::finish() {
    if (undecided_ > 0) sink_(latin_, undecided_);
    undecided_ = 0;
}

}  // namespace vantor::text_tool
