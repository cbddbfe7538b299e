#pragma once
// Test helpers: write and read the preferences file as a JSON object of our own keys.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "prefs_kit/prefs_store.h"
#include "test_support/temp_folder.h"

namespace vantor::testing {

inline void writePrefs(const std::filesystem::path& file, const nlohmann::json& keys) {
    nlohmann::json prefixed = nlohmann::json::object();
    for (const auto& [key, value] : keys.items()) prefixed[std::string(PrefsStore::kKeyPrefix) + key] = value;
    writeBytes(file, prefixed.dump());
}

inline nlohmann::json readPrefs(const std::filesystem::path& file) {
    const nlohmann::json json = nlohmann::json::parse(readBytes(file));
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : json.items()) keys[key.substr(PrefsStore::kKeyPrefix.size())] = value;
    return keys;
}

}  // namespace vantor::testing
