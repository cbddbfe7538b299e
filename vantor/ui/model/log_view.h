#pragma once
// What the log screen shows for a journal and a filter, decided without Qt: the entries in
// display order, how many entries each label has under the level and text filters, the time
// span of the subtitle, the pills' texts, and what sharing or copying hands over.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_log_kit/log_entry.h"
#include "app_log_kit/log_filter.h"

namespace vantor::ui {

class LogView {
public:
    // The labels the program writes, in the order the label choice lists them.
    static const std::vector<std::string>& knownLabels();

    LogView(const std::vector<LogEntry>& journal, const LogFilter& filter, bool newestFirst);

    const std::vector<LogEntry>& shown() const { return shown_; }
    // Labels worth offering (some entry under the level and text filters has it, or it is
    // selected) with their counts: known labels first, then the others as they first appear.
    const std::vector<std::pair<std::string, std::size_t>>& labelCounts() const { return labelCounts_; }

    // "10:02–11:45" within one day, "31.12 23:50 – 01.01 00:10" across days; empty without entries.
    std::string timeSpan() const;

    // Whether anything narrows the journal: a level or label set, or a query.
    static bool filtering(const LogFilter& filter);
    // The journal lines of the entries that pass the filter, in journal order, each ended by a
    // line feed; empty when none passes.
    static std::string lines(const std::vector<LogEntry>& journal, const LogFilter& filter);
    // A multi-choice answer as a filter set: choosing everything or nothing means no filter.
    template <typename T>
    static std::optional<std::set<T>> choiceAsFilter(const std::set<T>& chosen, std::size_t offered) {
        if (chosen.empty() || chosen.size() >= offered) return std::nullopt;
        return chosen;
    }
    // "20260504-1011": the local time in file names.
    static std::string stamp(const LogTime& time);
    // "10:11:12.345" in the list, "2026-05-04 10:11:12.345" in the entry's sheet.
    static std::string clock(const LogTime& time);
    static std::string fullTime(const LogTime& time);

private:
    std::vector<LogEntry> shown_;
    std::vector<std::pair<std::string, std::size_t>> labelCounts_;
};

}  // namespace vantor::ui
