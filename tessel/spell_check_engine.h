#pragma once
// What the plug-in answers to "check" and "suggest", independent of the channel: every text is
// checked by the Russian and the English checker, each reporting only words of its own script.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/spell_checker.h"

namespace vantor {

enum class ScriptFamily { ru, en };

struct MisspeltRange {
    std::int32_t start = 0;
    std::int32_t end = 0;  // exclusive

    bool operator==(const MisspeltRange&) const = default;
};

class SpellCheckEngine {
public:
    using FactoryMaker = std::function<std::unique_ptr<SpellCheckerFactory>()>;

    static constexpr std::size_t kMaxSuggestions = 5;

    explicit SpellCheckEngine(FactoryMaker makeFactory);

    // Misspelt words of `text`, ordered by start, at most one per start.
    std::vector<MisspeltRange> check(std::u16string_view text, std::u16string_view language);
    // At most five distinct non-empty corrections for text[start, end).
    std::vector<std::u16string> suggest(std::u16string_view text, std::int64_t start, std::int64_t end,
                                        std::u16string_view language);

    // "ru" for any code unit U+0400..U+052F, else "en" for any ASCII letter, else nothing.
    static std::optional<ScriptFamily> familyOfText(std::u16string_view text);
    // "ru" for tags beginning with "ru", "en" for "en", else nothing.
    static std::optional<ScriptFamily> familyOfTag(std::u16string_view tag);

private:
    SpellCheckerFactory* factoryForUse_();
    std::shared_ptr<SpellChecker> checkerFor_(const std::u16string& tag);

    FactoryMaker makeFactory_;
    std::unique_ptr<SpellCheckerFactory> factory_;
    bool factoryTried_ = false;
    std::map<std::u16string, std::shared_ptr<SpellChecker>> checkers_;
};

}  // namespace vantor
