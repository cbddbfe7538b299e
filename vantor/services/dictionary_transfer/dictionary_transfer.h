#pragma once
// The user's three lists (auto-fix exceptions, personal dictionary, replacements) in one file
// that can be loaded on this or another computer: a UTF-8 JSON object, two-space indented,
// with the extension .vtd. Loading merges into the lists; it never replaces them.

#include <string>
#include <string_view>
#include <variant>

#include "app_log_kit/log_time.h"
#include "vantor/settings/app_settings.h"

namespace vantor {

struct DictionarySnapshot {
    WordList undoneWords;
    WordList allowedWords;
    ReplacementList replacements;

    bool isEmpty() const { return undoneWords.empty() && allowedWords.empty() && replacements.empty(); }
    bool operator==(const DictionarySnapshot&) const = default;
};

// Why a file was refused: "not a JSON file", "unsupported version: 2", ...
struct DictionaryFormatError {
    std::string message;
    bool operator==(const DictionaryFormatError&) const = default;
};

class DictionaryTransfer {
public:
    static constexpr std::string_view kFormat = "orlent-dictionaries";
    static constexpr std::string_view kExtension = ".vtd";

    // The file's text from the current lists; `nowUtc` becomes "exportedAt".
    static std::string exportJson(const AppSettings& settings, const LogTime& nowUtc);
    // "Vantor-dictionaries-2026-05-04.vtd" for a local date.
    static std::string defaultFileName(const LogTime& nowLocal);
    // The chosen save path with ".vtd" added unless it already ends so (in any case).
    static std::string withExtension(const std::string& path);
    // Structural problems refuse the file; invalid entries are skipped. Words are trimmed and
    // lower-cased, words with inner whitespace dropped; shortcuts likewise, expansions trimmed.
    static std::variant<DictionarySnapshot, DictionaryFormatError> parse(std::string_view text);
    // Merges into the lists, exceptions first, then the dictionary, then the replacements.
    static void import(AppSettings& settings, const DictionarySnapshot& snapshot);
};

}  // namespace vantor
