/*
 * Sorts printed lines with plain character scans instead of a regular expression. labelOf takes
 * the letters after an opening bracket and looks them up in a fixed table, while levelOf tries
 * each failure word at each word start. The two work independently and keep no state.
 */
#include "app_log_kit/print_classifier.h"

#include <array>
#include <utility>

namespace vantor {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// What a regular expression's \b counts as a word character.
bool isWordChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Only the text is lowered, so the word must be given in lower case. The start must not lie past
// the end of the text, or the subtraction would wrap.
bool equalsIgnoringCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (asciiLower(text[at + i]) != word[i]) return false;
    return true;
}

}  // namespace

std::string PrintClassifier::labelOf(std::string_view line, std::string_view defaultLabel) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTags = {{
        {"LF", "fixer"},
        {"LayoutFixer", "fixer"},
        {"KeyEventStream", "fixer"},
        {"Native", "native"},
        {"Automation", "native"},
        {"Hud", "native"},
        {"UpdateCheck", "update"},
        {"Update", "update"},
        {"UpdateInstaller", "update"},
        {"UpdatePrefetch", "update"},
        {"WindowHeight", "window"},
    }};
    if (line.size() < 2 || line[0] != '[' || !isAsciiLetter(line[1])) return std::string(defaultLabel);
    // The scan stops at the first character that is not a letter and asks for no closing bracket:
    // "[Update2] x" gives the tag Update.
    std::size_t end = 1;
    while (end < line.size() && isAsciiLetter(line[end])) ++end;
    const std::string_view tag = line.substr(1, end - 1);
    if (tag == "Window") return "window";
    // Tags are compared whole and with their case, so "[Updates]" and "[update]" get the default
    // label.
    for (auto [known, label] : kTags)
        if (tag == known) return std::string(label);
    return std::string(defaultLabel);
}

AppLogLevel PrintClassifier::levelOf(std::string_view line) {
    static constexpr std::string_view kWords[] = {"failed", "error", "exception", "not written"};
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && isWordChar(line[i - 1])) continue;  // a match must start on a word boundary
        for (std::string_view word : kWords) {
            if (!equalsIgnoringCase(line, i, word)) continue;
            std::size_t after = i + word.size();
            // "failed:" matches, but "errors" and "error_code" do not, as a word character
            // follows. The end of the line is tested first to keep the index in range.
            if (after == line.size() || !isWordChar(line[after])) return AppLogLevel::warning;
        }
    }
    return AppLogLevel::info;
}

}  // namespace vantor
