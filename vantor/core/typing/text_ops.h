#pragma once
// The whole-text transforms behind the case and transliteration hotkeys.

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

class TextOps {
public:
    using Transform = std::u16string (*)(std::u16string_view);

    // Full Unicode case mapping.
    static std::u16string upper(std::u16string_view text);
    static std::u16string lower(std::u16string_view text);

    // Cyrillic to Latin when the text holds a letter of а..я or ё (either case), otherwise Latin
    // to Cyrillic.
    static std::u16string translit(std::u16string_view text);
    static std::u16string latinToCyrillic(std::u16string_view text);
    static std::u16string cyrillicToLatin(std::u16string_view text);

    // The transform named "upper", "lower" or "translit"; nothing for any other name.
    static std::optional<Transform> byName(std::string_view name);
};

}  // namespace vantor
