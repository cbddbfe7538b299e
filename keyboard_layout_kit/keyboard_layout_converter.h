#pragma once
// Key-by-key conversion of text between keyboard layouts, and the guess of which layout a text
// was typed on. Built once at start-up and shared read-only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/keyboard_layout_conversion.h"
#include "keyboard_layout_kit/layout_key_index.h"
#include "keyboard_layout_kit/script.h"

namespace vantor {

class KeyboardLayoutConverter {
public:
    using Accept = std::function<bool(const KeyboardLayoutConversion&)>;

    // The list order is the final tie-break of every choice below. Null entries are dropped.
    explicit KeyboardLayoutConverter(std::vector<LayoutRef> layouts);

    // en, ru-mac, ru: used when start-up could not build a converter.
    static KeyboardLayoutConverter defaultSet();

    // A set the converter is worth building from: one Latin layout and one of another script.
    static bool isUsableSet(const std::vector<LayoutRef>& layouts);

    const std::vector<LayoutRef>& layouts() const { return layouts_; }
    LayoutRef findById(std::string_view id) const;

    static std::optional<Script> scriptOfRune(char32_t codePoint) { return vantor::scriptOfRune(codePoint); }

    // What the keys that typed `text` on `from` give on `to`. Never fails: characters that
    // cannot be mapped pass through unchanged.
    std::u16string convert(std::u16string_view text, const KeyboardLayout& from,
                           const KeyboardLayout& to) const;

    // Guesses the layout `text` was typed on and returns the first conversion to another
    // layout that `accept` approves, else the first conversion that changes the text at all.
    // An empty `accept` approves nothing.
    std::optional<KeyboardLayoutConversion> autoConvert(std::u16string_view text,
                                                        const Accept& accept = {}) const;

    // Text mixing Latin with one other script, converted segment by segment to the opposite
    // layout; nothing when the text does not qualify or nothing changes.
    std::optional<KeyboardLayoutConversion> invertMixed(std::u16string_view text) const;

    // How strongly each layout (by position in layouts()) claims `text`: its letters, plus the
    // Shift symbols only that layout has within its script.
    std::vector<int> layoutCounts(std::u16string_view text) const;

    // Whether `c` is on the Shift layer of the layout at `layoutIndex` and of no other layout of
    // the same script.
    bool isDistinctiveShiftSymbol(std::size_t layoutIndex, char32_t c) const;

private:
    void countInto(std::u16string_view text, int* counts) const;
    std::optional<KeyboardLayoutConversion> invertMixed(std::u16string_view text, const int* counts) const;
    std::u16string convertWith(std::u16string_view text, const KeyboardLayout& from,
                               const LayoutKeyIndex& index, const KeyboardLayout& to) const;
    std::size_t pendingCut(std::u16string_view pending, const LayoutKeyIndex& index) const;

    std::vector<LayoutRef> layouts_;
    std::vector<LayoutKeyIndex> indexes_;  // parallel to layouts_
};

}  // namespace vantor
