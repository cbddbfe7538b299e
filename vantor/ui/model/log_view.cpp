/*
 * Derives the log screen's content from a journal and a filter. The constructor applies the filter
 * twice: without its label set to count entries per label, then in full to fill shown_, which
 * timeSpan() reads later. The static functions need no view, and the time formatters among them
 * share the zero-padding helpers.
 */
#include "vantor/ui/model/log_view.h"

#include <algorithm>

#include "app_log_kit/log_line_format.h"

namespace vantor::ui {
namespace {

std::string padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 7 at width 2 becomes "07", while 123 stays "123".
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string twoDigits(int value) {
    return padded(value, 2);
}

std::string hourMinute(const LogTime& time) {
    return twoDigits(time.hour) + ":" + twoDigits(time.minute);
}

bool sameDay(const LogTime& a, const LogTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

const std::vector<std::string>& LogView::knownLabels() {
    static const std::vector<std::string> labels = {"app", "fixer", "native", "update", "window"};
    return labels;
}

LogView::LogView(const std::vector<LogEntry>& journal, const LogFilter& filter, bool newestFirst) {
    LogFilter unlabelled = filter;
    // With the label set left in, every label outside the selection would count zero and vanish
    // from the choice.
    unlabelled.labels.reset();
    std::map<std::string, std::size_t> counts;
    std::vector<std::string> order = knownLabels();
    for (const LogEntry& entry : unlabelled.apply(journal)) {
        // A count of 1 marks a label's first entry, so later entries skip the search; known labels
        // are in `order` from the start and must not be added twice.
        if (++counts[entry.label()] == 1 &&
            std::find(order.begin(), order.end(), entry.label()) == order.end())
            order.push_back(entry.label());
    }
    // Covers a selected label that is neither known nor found in the journal, which `order` would
    // otherwise miss.
    if (filter.labels)
        for (const std::string& label : *filter.labels)
            if (std::find(order.begin(), order.end(), label) == order.end()) order.push_back(label);
    for (const std::string& label : order) {
        const bool selected = filter.labels && filter.labels->count(label);
        // For a selected label without entries, counts[label] creates a zero, so it is listed with
        // 0.
        if (counts.count(label) || selected) labelCounts_.emplace_back(label, counts[label]);
    }
    shown_ = filter.apply(journal);
    if (newestFirst) std::reverse(shown_.begin(), shown_.end());
}

std::string LogView::timeSpan() const {
    if (shown_.empty()) return {};
    // Compares times instead of taking the first and last entry, since shown_ may be in either
    // order.
    const auto [oldest, newest] =
        std::minmax_element(shown_.begin(), shown_.end(),
                            [](const LogEntry& a, const LogEntry& b) { return a.time() < b.time(); });
    const LogTime& from = oldest->time();
    const LogTime& to = newest->time();
    if (sameDay(from, to)) return hourMinute(from) + "–" + hourMinute(to);
    auto dated = [](const LogTime& t) {
        return twoDigits(t.day) + "." + twoDigits(t.month) + " " + hourMinute(t);
    };
    return dated(from) + " – " + dated(to);
}

bool LogView::filtering(const LogFilter& filter) {
    return filter.levels || filter.labels || !filter.query.empty();
}

std::string LogView::lines(const std::vector<LogEntry>& journal, const LogFilter& filter) {
    std::string text;
    for (const LogEntry& entry : filter.apply(journal)) LogLineFormat::appendLine(text, entry);
    return text;
}

std::string LogView::stamp(const LogTime& time) {
    return std::to_string(time.year) + twoDigits(time.month) + twoDigits(time.day) + "-" +
           twoDigits(time.hour) + twoDigits(time.minute);
}

std::string LogView::clock(const LogTime& time) {
    // The division cuts rather than rounds: 45999 microseconds give "045".
    return hourMinute(time) + ":" + twoDigits(time.second) + "." + padded(time.microsecond / 1000, 3);
}

std::string LogView::fullTime(const LogTime& time) {
    return std::to_string(time.year) + "-" + twoDigits(time.month) + "-" + twoDigits(time.day) + " " +
           clock(time);
}

}  // namespace vantor::ui
