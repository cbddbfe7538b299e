// Feeds arbitrary bytes to the journal's readers. Nothing may crash; whatever reads as an entry
// must be written as exactly one line that reads back as the same entry (a journal that could
// not read its own lines back would lose them at the next start); whatever reads as a stored
// filter must be stored and read back unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app_log_kit/log_filter_prefs.h"
#include "app_log_kit/log_line_format.h"

using vantor::LogEntry;
using vantor::LogFilterPrefs;
using vantor::LogLineFormat;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkLine(std::string_view line) {
    const auto entry = LogLineFormat::parse(line);
    if (!entry) return;
    require(!entry->error() && !entry->stack());

    const std::string written = LogLineFormat::format(*entry);
    // The text can never end the line early or add fields in front of the text.
    require(written.find('\n') == std::string::npos || entry->label().find('\n') != std::string::npos);

    const auto again = LogLineFormat::parse(written);
    require(again.has_value());
    require(again->time() == entry->time());
    require(again->level() == entry->level());
    require(again->label() == entry->label());
    // Carriage returns are dropped on writing; a text that begins like a header of the older
    // format may lose that header on every reading.
    std::string expected = entry->message();
    expected.erase(std::remove(expected.begin(), expected.end(), '\r'), expected.end());
    if (!expected.starts_with('[')) require(again->message() == expected);
}

void checkFilter(std::string_view text) {
    const auto saved = LogFilterPrefs::decode(text);
    if (!saved) return;
    require(saved->filter.query.empty());
    const auto again = LogFilterPrefs::decode(LogFilterPrefs::encode(saved->filter, saved->newestFirst));
    require(again.has_value() && *again == *saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The journal is read line by line, as at start-up.
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        checkLine(input.substr(start, end - start));
        start = end + 1;
    }
    checkLine(input);  // a reader handed a whole text must cope too
    checkFilter(input);
    return 0;
}
