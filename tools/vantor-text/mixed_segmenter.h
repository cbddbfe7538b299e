#pragma once
// The guess's reading of a text that mixes Latin with one other script, decided as the text
// streams by: every letter keeps its script's layout, and the characters between letters join
// a neighbour the way KeyboardLayoutConverter::invertMixed joins them. Whitespace and keys of
// the current stretch's layout stay with it; from the first other character on, the rest goes
// wherever the next letter goes. Reports runs of bytes with the layout they belong to.

#include <cstdint>
#include <functional>
#include <string_view>

#include "keyboard_layout_kit/layout_key_index.h"

namespace vantor::text_tool {

class MixedSegmenter {
public:
    // `latin`: the run belongs to the Latin layout; `bytes`: its length in UTF-8.
    using RunSink = std::function<void(bool latin, std::uint64_t bytes)>;

    MixedSegmenter(const KeyboardLayout& latin, const KeyboardLayout& foreign, RunSink sink);

    void feed(std::u16string_view piece);
    // The text ended: characters still undecided stay with the last letter's stretch.
    void finish();

    // Whether the last letter seen was Latin.
    bool lastLatin() const { return latin_; }

private:
    void letter(bool latin, std::uint64_t bytes);
    void between(char32_t cp, std::uint64_t bytes);

    LayoutKeyIndex latinKeys_;
    LayoutKeyIndex foreignKeys_;
    RunSink sink_;
    bool started_ = false;  // a letter was seen
    bool latin_ = false;    // the current stretch's script
    bool cut_ = false;      // a character foreign to the current stretch came after its last letter
    std::uint64_t undecided_ = 0;
};

}  // namespace vantor::text_tool
