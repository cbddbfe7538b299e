#pragma once
// The rules of the replacement list: abbreviations are lower-cased and unique, expansions are
// kept exactly as typed, oldest first, at most kMaxReplacements.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct Replacement {
    std::u16string abbreviation;
    std::u16string expansion;

    bool operator==(const Replacement&) const = default;
};

using ReplacementList = std::vector<Replacement>;

class ReplacementListRules {
public:
    static constexpr std::size_t kMaxReplacements = 200;

    // Nothing when either text is empty; otherwise every entry with the abbreviation goes and
    // the pair is appended, keeping the newest kMaxReplacements.
    static std::optional<ReplacementList> added(const ReplacementList& list, std::u16string_view abbreviation,
                                                std::u16string_view expansion);
    // Edits the entry of `oldAbbreviation` in place (or adds when there is none); other entries
    // with the new abbreviation are removed. Nothing when the new texts are empty.
    static std::optional<ReplacementList> updated(const ReplacementList& list,
                                                  std::u16string_view oldAbbreviation,
                                                  std::u16string_view newAbbreviation,
                                                  std::u16string_view expansion);
    // Without every entry of the abbreviation; nothing when there was none.
    static std::optional<ReplacementList> removed(const ReplacementList& list,
                                                  std::u16string_view abbreviation);
    // Each usable incoming pair replaces the entries of its abbreviation and goes to the end.
    static ReplacementList imported(const ReplacementList& list, const ReplacementList& incoming);

    // The stored form, one "abbreviation<TAB>expansion" element per entry, and its reading
    // (malformed elements are dropped).
    static std::vector<std::u16string> encode(const ReplacementList& list);
    static ReplacementList decode(const std::vector<std::u16string>& elements);
};

}  // namespace vantor
