#pragma once
// The seam between the plug-in's protocol and a platform spell checker. The shape follows the
// system spell-checking services (a factory that knows which language tags it supports, and one
// checker per tag), so each platform backend is a thin wrapper.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

enum class CorrectiveAction { none, getSuggestions, replace, deleteText };

// One misspelt stretch of a checked text, in UTF-16 code units.
struct SpellingError {
    std::size_t start = 0;
    std::size_t length = 0;
    CorrectiveAction action = CorrectiveAction::getSuggestions;
    std::u16string replacement;  // only meaningful for CorrectiveAction::replace

    bool operator==(const SpellingError&) const = default;
};

// A checker for one language. Methods may throw when the platform call fails; the caller
// treats that as "this checker contributes nothing".
class SpellChecker {
public:
    virtual ~SpellChecker() = default;
    virtual std::vector<SpellingError> check(std::u16string_view text) = 0;
    virtual std::vector<std::u16string> suggest(std::u16string_view word) = 0;
};

class SpellCheckerFactory {
public:
    virtual ~SpellCheckerFactory() = default;
    virtual bool isSupported(std::u16string_view languageTag) = 0;
    // Nothing when the checker cannot be created.
    virtual std::shared_ptr<SpellChecker> createSpellChecker(std::u16string_view languageTag) = 0;
};

// The platform's spell-checking service, or nothing when it is unavailable. Each platform
// provides this in its own source file, picked by the build.
std::unique_ptr<SpellCheckerFactory> createSystemSpellCheckerFactory();

}  // namespace vantor
