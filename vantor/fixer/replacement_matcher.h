#pragma once
// Finds the expansion of a typed abbreviation in the user's replacement list, also when the
// abbreviation was typed on the wrong layout (ики for brb).

#include <optional>
#include <string>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "vantor/settings/replacement_list.h"

namespace vantor {

struct ReplacementMatch {
    std::u16string expansion;
    // The layout the abbreviation was meant in, when it was recognised only after converting it
    // there; null when it was typed as stored.
    LayoutRef layout;

    bool operator==(const ReplacementMatch&) const = default;
};

class ReplacementMatcher {
public:
    // Abbreviations are stored in lower case; a later pair with the same abbreviation wins. The
    // text as typed is tried first, then its conversion from each layout to each layout of
    // another script, in the converter's order.
    static std::optional<ReplacementMatch> find(const ReplacementList& list, std::u16string_view text,
                                                const KeyboardLayoutConverter& converter);
};

}  // namespace vantor
