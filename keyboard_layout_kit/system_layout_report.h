#pragma once
// Turns the host's report of installed keyboard layouts into layout records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "runtime/value.h"

namespace vantor {

// One entry of the host's report, as read from its map ("langId", "chars", "shiftChars",
// "deadKeys"; missing strings read as empty, missing dead keys as none).
struct SystemLayoutEntry {
    std::int64_t langId = 0;  // low 16 bits of the layout handle: the Windows language identifier
    std::u16string chars;
    std::u16string shiftChars;
    std::vector<DeadKey> deadKeys{};

    bool operator==(const SystemLayoutEntry&) const = default;
};

class SystemLayoutReport {
public:
    // The layouts this system can convert between, in the host's order. Korean entries become
    // the built-in Korean layout; entries with unequal or empty tables or a language without
    // a script here are dropped. A dead key is kept only where its key gives nothing, with as
    // many composed letters as bases.
    static std::vector<LayoutRef> toLayouts(const std::vector<SystemLayoutEntry>& entries);

    // The host's answer as it arrives: a list of maps. An absent answer or one that is not a
    // list gives no entries; a string that is not valid UTF-8 reads as empty (and so drops
    // its entry).
    static std::vector<SystemLayoutEntry> entriesOf(const runtime::Value& answer);
    static std::vector<LayoutRef> fromAnswer(const runtime::Value& answer) {
        return toLayouts(entriesOf(answer));
    }

    // The "deadKeys" of one entry's map: [{position, shift, bases, composed}]. Items that are
    // not maps, or whose texts are not valid UTF-8, are skipped; toLayouts checks the rest.
    static std::vector<DeadKey> deadKeysOf(const runtime::Value& entry);

    // The start-up trace of one reported layout: [main] system layout win-0419 (cyrillic): "..."
    // The key tables are layout data, not typed text.
    static std::string traceLine(const KeyboardLayout& layout);

    struct Language {
        Script script;
        const char* lang;
    };
    // The script and language code of a Windows primary language (low 10 bits of an identifier).
    static std::optional<Language> languageOf(std::uint32_t primaryLanguage);
};

}  // namespace vantor
