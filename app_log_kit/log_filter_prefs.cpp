/*
 * Stores the log screen's filter and sort direction as one JSON text in the preferences and reads
 * them back. A list that is null means no restriction, while an empty array is a set that lets no
 * entry through, and both directions keep the two apart. Reading is tolerant: unusable parts are
 * skipped or left at their defaults, and only text that is not a JSON object gives nothing.
 */
#include "app_log_kit/log_filter_prefs.h"

#include <nlohmann/json.hpp>

#include "prefs_kit/prefs_store.h"

namespace vantor {

std::string LogFilterPrefs::encode(const LogFilter& filter, bool newestFirst) {
    nlohmann::json object = nlohmann::json::object();
    if (filter.levels) {
        object["levels"] = nlohmann::json::array();
        for (AppLogLevel level : *filter.levels) object["levels"].push_back(std::string(levelName(level)));
    } else {
        object["levels"] = nullptr;
    }
    if (filter.labels) {
        object["labels"] = nlohmann::json::array();
        for (const std::string& label : *filter.labels) object["labels"].push_back(label);
    } else {
        object["labels"] = nullptr;
    }
    // Written as an empty array whatever the filter holds, and not read by decode.
    object["presets"] = nlohmann::json::array();
    object["newestFirst"] = newestFirst;
    // Replacement of invalid UTF-8 keeps a damaged label from making the save throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<SavedLogFilter> LogFilterPrefs::decode(std::string_view text) {
    // The false turns off parse exceptions; malformed text yields a discarded value, tested next.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    SavedLogFilter saved;
    if (auto levels = object.find("levels"); levels != object.end() && levels->is_array()) {
        // Created before the names are read, so an array without a known name gives an empty set,
        // not an absent one.
        saved.filter.levels.emplace();
        for (const auto& name : *levels) {
            if (!name.is_string()) continue;
            // Compared exactly, because parseLevelLeniently would turn an unknown name such as
            // "loud" into info and widen the filter.
            for (AppLogLevel level : kAppLogLevels)
                if (levelName(level) == name.get_ref<const std::string&>())
                    saved.filter.levels->insert(level);
        }
    }
    if (auto labels = object.find("labels"); labels != object.end() && labels->is_array()) {
        saved.filter.labels.emplace();
        for (const auto& label : *labels)
            if (label.is_string()) saved.filter.labels->insert(label.get<std::string>());
    }
    // The type test guards get, which throws when the value is not a boolean.
    if (auto newest = object.find("newestFirst"); newest != object.end() && newest->is_boolean())
        saved.newestFirst = newest->get<bool>();
    return saved;
}

bool LogFilterPrefs::save(const LogFilter& filter, bool newestFirst) {
    return prefs_.setString(kKey, encode(filter, newestFirst));
}

std::optional<SavedLogFilter> LogFilterPrefs::load() const {
    auto text = prefs_.getString(kKey);
    if (!text) return std::nullopt;
    return decode(*text);
}

}  // namespace vantor
