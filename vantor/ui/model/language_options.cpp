/*
 * Holds the table of interface languages and looks a stored code up in it, with the caller
 * supplying the already translated title of the "System" entry.
 */
#include "vantor/ui/model/language_options.h"

namespace vantor::ui {

std::vector<LanguageOption> LanguageOptions::all(const std::string& systemTitle) {
    return {{systemTitle, std::nullopt},
            {"English", "en"},
            {"Русский", "ru"},
            {"Українська", "uk"},
            {"Беларуская", "be"},
            {"Қазақша", "kk"},
            {"עברית", "he"},
            {"Ελληνικά", "el"},
            {"ไทย", "th"},
            {"Հայերեն", "hy"},
            {"ქართული", "ka"},
            {"العربية", "ar"},
            {"فارسی", "fa"},
            {"한국어", "ko"}};
}

std::string LanguageOptions::current(const std::optional<std::string>& stored,
                                     const std::string& systemTitle) {
    // An empty `stored` equals the first entry's nullopt, so "no language stored" needs no
    // separate branch.
    for (const LanguageOption& option : all(systemTitle))
        if (option.code == stored) return option.title;
    // Reached for a code the table lacks, such as "xx".
    return systemTitle;
}

}  // namespace vantor::ui
