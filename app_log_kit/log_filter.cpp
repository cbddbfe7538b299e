/*
 * Keeps the entries that pass the level, label and text tests, in their given order; the set
 * lookups come first, so entries they reject are never converted for the text search.
 */
#include "app_log_kit/log_filter.h"

#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor {

std::vector<LogEntry> LogFilter::apply(const std::vector<LogEntry>& entries) const {
    if (!labels && !levels && query.empty()) return entries;
    const std::u16string needle = runtime::toLower(runtime::utf8ToUtf16Lossy(query));
    std::vector<LogEntry> kept;
    for (const LogEntry& entry : entries) {
        if (levels && !levels->count(entry.level())) continue;
        if (labels && !labels->count(entry.label())) continue;
        // The full text includes error and stack, so a query can match there too.
        if (!needle.empty() && runtime::toLower(runtime::utf8ToUtf16Lossy(entry.fullText())).find(needle) ==
                                   std::u16string::npos)
            continue;
        kept.push_back(entry);
    }
    return kept;
}

}  // namespace vantor
