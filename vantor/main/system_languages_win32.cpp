#include <windows.h>

#include <cwchar>

#include "vantor/main/system_languages.h"

namespace vantor {

namespace {

// Locale names are ASCII ("ru-RU").
std::string ascii(const wchar_t* name) {
    std::string text;
    for (; *name; ++name) text.push_back(*name < 0x80 ? static_cast<char>(*name) : '?');
    return text;
}

}  // namespace

// The user's display languages in their order ("ru-RU", "en-US"), then the user's locale.
std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
    ULONG count = 0;
    ULONG size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring list(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
            for (const wchar_t* name = list.c_str(); *name; name += wcslen(name) + 1)
                languages.push_back(ascii(name));
        }
    }
    wchar_t locale[LOCALE_NAME_MAX_LENGTH];
    if (GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) > 0) languages.push_back(ascii(locale));
    return languages;
}

}  // namespace vantor
