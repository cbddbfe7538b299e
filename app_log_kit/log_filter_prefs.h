#pragma once
// The log screen's filter, kept in the preferences under "app_log_kit.filter" as a JSON object
// text {"levels", "labels", "presets", "newestFirst"}. The query is never kept.

#include <optional>
#include <string_view>

#include "app_log_kit/log_filter.h"

namespace vantor {

class PrefsStore;

struct SavedLogFilter {
    LogFilter filter;
    bool newestFirst = true;

    bool operator==(const SavedLogFilter&) const = default;
};

class LogFilterPrefs {
public:
    static constexpr std::string_view kKey = "app_log_kit.filter";

    explicit LogFilterPrefs(PrefsStore& prefs) : prefs_(prefs) {}

    // True when the preferences were written.
    bool save(const LogFilter& filter, bool newestFirst);
    // Nothing when the key is absent or its text is not a JSON object; unknown level names are
    // skipped; "newestFirst" is true unless stored as false.
    std::optional<SavedLogFilter> load() const;

    // The stored text for a filter, and the reading of one (used by save and load).
    static std::string encode(const LogFilter& filter, bool newestFirst);
    static std::optional<SavedLogFilter> decode(std::string_view text);

private:
    PrefsStore& prefs_;
};

}  // namespace vantor
