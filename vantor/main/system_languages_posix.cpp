#include <cstdlib>
#include <string_view>

#include "vantor/main/system_languages.h"

namespace vantor {

// LANGUAGE's list first, then the locale variables in the order POSIX gives them weight.
std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            if (colon != 0) languages.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) languages.emplace_back(value);
    return languages;
}

}  // namespace vantor
