/*
 * Writes an entry as one tab-separated line and reads such a line back. Writing folds error and
 * stack into the text and encodes its line feeds; reading splits at the tabs, rejoins the text,
 * decodes it and strips an old header, in that order. An entry read back therefore carries error
 * and stack inside its message, not as separate values.
 */
#include "app_log_kit/log_line_format.h"

#include <vector>

namespace vantor {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counts the digits at `pos`, moving past them.
std::size_t skipDigits(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos - start;
}

bool skipLiteral(std::string_view text, std::size_t& pos, std::string_view literal) {
    // On a mismatch the position stays put. It must not lie beyond the end, where substr would
    // throw; the callers here stop at the end at the latest.
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

// The length of a leading `^\[[^\]]*\] \| \d{1,2}:\d{2}:\d{2} \d+ms \| `, or 0.
std::size_t oldHeaderLength(std::string_view text) {
    if (text.empty() || text[0] != '[') return 0;
    std::size_t pos = text.find(']');
    if (pos == std::string_view::npos) return 0;
    ++pos;
    if (!skipLiteral(text, pos, " | ")) return 0;
    std::size_t hourDigits = skipDigits(text, pos);
    if (hourDigits < 1 || hourDigits > 2 || !skipLiteral(text, pos, ":")) return 0;
    if (skipDigits(text, pos) != 2 || !skipLiteral(text, pos, ":")) return 0;
    if (skipDigits(text, pos) != 2 || !skipLiteral(text, pos, " ")) return 0;
    if (skipDigits(text, pos) < 1 || !skipLiteral(text, pos, "ms | ")) return 0;
    // For "[net] | 10:11:12 5ms | hi" this is 23, which leaves "hi" once the header is erased.
    return pos;
}

}  // namespace

void LogLineFormat::appendLine(std::string& out, const LogEntry& entry) {
    out += entry.time().toIso();
    out += '\t';
    out += levelName(entry.level());
    out += '\t';
    out += entry.label();
    out += '\t';
    // Tabs pass through unchanged, since parse joins the later fields again.
    for (char c : entry.fullText()) {
        if (c == '\r') continue;
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    out += '\n';
}

std::string LogLineFormat::format(const LogEntry& entry) {
    std::string line;
    appendLine(line, entry);
    // appendLine has just ended the line with a line feed, so there is a character to remove.
    line.pop_back();
    return line;
}

std::optional<LogEntry> LogLineFormat::parse(std::string_view line) {
    std::vector<std::string_view> fields;
    // Empty fields are kept, so an entry without a label still yields four. A line without a tab
    // yields one and is rejected below.
    for (std::size_t start = 0;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields.size() < 4) return std::nullopt;
    auto time = LogTime::parseIso(fields[0]);
    if (!time) return std::nullopt;

    std::string joined;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        // A text of "a", tab, "b" arrives as fields 3 and 4, counted from zero, and gets its tab
        // back here.
        if (i > 3) joined += '\t';
        joined += fields[i];
    }
    std::string text;
    text.reserve(joined.size());
    for (std::size_t i = 0; i < joined.size(); ++i) {
        // The bound check lets a backslash at the very end through as an ordinary character.
        if (joined[i] == '\\' && i + 1 < joined.size() && joined[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += joined[i];
        }
    }
    text.erase(0, oldHeaderLength(text));
    // An unknown level name becomes info, so it does not cost the line.
    return LogEntry(*time, parseLevelLeniently(fields[1]), std::string(fields[2]), std::move(text));
}

}  // namespace vantor
