#pragma once
// The interface-language choice: "System" (no stored language) and the thirteen catalogues,
// each named in its own language.

#include <optional>
#include <string>
#include <vector>

namespace vantor::ui {

struct LanguageOption {
    std::string title;
    std::optional<std::string> code;  // none for "System"

    bool operator==(const LanguageOption&) const = default;
};

class LanguageOptions {
public:
    static std::vector<LanguageOption> all(const std::string& systemTitle);
    // The row's trailing text for the stored language.
    static std::string current(const std::optional<std::string>& stored, const std::string& systemTitle);
};

}  // namespace vantor::ui
