#pragma once
// The script test: which code points are letters, and of which script.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantor {

enum class Script : std::uint8_t { latin, cyrillic, hebrew, greek, thai, armenian, georgian, arabic, hangul };

inline constexpr int kScriptCount = 9;

// The script of a code point, or nothing for a non-letter (digits, accented Latin,
// punctuation, marks, spaces, emoji). Ranges are inclusive and do not overlap.
constexpr std::optional<Script> scriptOfRune(char32_t cp) {
    if ((cp >= 0x41 && cp <= 0x5A) || (cp >= 0x61 && cp <= 0x7A)) return Script::latin;
    if (cp < 0x370) return std::nullopt;  // fast exit for the rest of ASCII and Latin-1
    if (cp <= 0x3FF) return Script::greek;
    if (cp <= 0x52F) return Script::cyrillic;
    if (cp >= 0x05D0 && cp <= 0x05F2) return Script::hebrew;
    if (cp >= 0x1F00 && cp <= 0x1FFF) return Script::greek;
    if (cp >= 0x0E01 && cp <= 0x0E5B) return Script::thai;
    if (cp >= 0x0530 && cp <= 0x058F) return Script::armenian;
    if ((cp >= 0x10A0 && cp <= 0x10FF) || (cp >= 0x1C90 && cp <= 0x1CBF)) return Script::georgian;
    if ((cp >= 0x0620 && cp <= 0x065F) || (cp >= 0x066E && cp <= 0x06D3)) return Script::arabic;
    if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x3131 && cp <= 0x3163) || (cp >= 0x1100 && cp <= 0x11FF))
        return Script::hangul;
    return std::nullopt;
}

constexpr bool isLetter(char32_t cp) {
    return scriptOfRune(cp).has_value();
}

// Punctuation inside a script's block, which the script test counts with its letters: the
// Armenian apostrophe, marks, comma, full stop and hyphen (՚ ՛ ՜ ՝ ՞ ՟ ։ ֊).
constexpr bool isScriptPunctuation(char32_t cp) {
    return (cp >= 0x055A && cp <= 0x055F) || cp == 0x0589 || cp == 0x058A;
}

// "latin", "cyrillic", ...: the names used in layout records and log summaries.
constexpr std::string_view scriptName(Script script) {
    constexpr std::string_view names[kScriptCount] = {"latin",    "cyrillic", "hebrew", "greek", "thai",
                                                      "armenian", "georgian", "arabic", "hangul"};
    return names[static_cast<int>(script)];
}

constexpr std::optional<Script> scriptFromName(std::string_view name) {
    for (int i = 0; i < kScriptCount; ++i)
        if (scriptName(static_cast<Script>(i)) == name) return static_cast<Script>(i);
    return std::nullopt;
}

}  // namespace vantor
