/*
 * Turns levels into their names and free text back into levels. Reading trims and lower-cases the
 * text, then looks it up in short synonym lists, so each name that levelName gives for an
 * enumerator reads back as the same level.
 */
#include "app_log_kit/app_log_level.h"

#include <string>

namespace vantor {
namespace {

std::string trimmedLower(std::string_view text) {
    const char* spaces = " \t\r\n\f\v";
    auto first = text.find_first_not_of(spaces);
    // Blank text has no first character to start from; without this return, substr would throw.
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(spaces) - first + 1);
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

}  // namespace

std::string_view levelName(AppLogLevel level) {
    switch (level) {
        case AppLogLevel::debug:
            return "debug";
        case AppLogLevel::info:
            return "info";
        case AppLogLevel::warning:
            return "warning";
        case AppLogLevel::error:
            return "error";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "info";
}

AppLogLevel parseLevelLeniently(std::string_view text) {
    const std::string name = trimmedLower(text);
    for (std::string_view d : {"debug", "verbose", "trace", "fine", "finer", "finest"})
        if (name == d) return AppLogLevel::debug;
    for (std::string_view w : {"warning", "warn"})
        if (name == w) return AppLogLevel::warning;
    for (std::string_view e : {"error", "critical", "severe", "shout", "fatal"})
        if (name == e) return AppLogLevel::error;
    return AppLogLevel::info;
}

}  // namespace vantor
