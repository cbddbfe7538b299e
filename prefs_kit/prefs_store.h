#pragma once
// The per-user preferences store: every key of the program in one UTF-8 JSON object file.
// Member names carry a fixed prefix so the file can be told apart from anything else and so
// foreign members (kept verbatim, never exposed) cannot collide with ours.
//
// Memory changes before a write starts; every write replaces the whole file through a
// flushed temporary file that is renamed over it, one write at a time, so a crash leaves
// either the old file or the new one, never half of either.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class PrefsStore {
public:
    // Put in front of every key in the file; callers never see it.
    static constexpr std::string_view kKeyPrefix = "vantor.";
    static constexpr std::string_view kFileName = "preferences.json";

    // The per-user folder of the program: $XDG_CONFIG_HOME/vantor (else ~/.config/vantor)
    // on Linux, %APPDATA%\Vantor on Windows. Empty when the environment names no home.
    static std::filesystem::path defaultFolder();
    // defaultFolder() / kFileName, or empty.
    static std::filesystem::path defaultFilePath();

    // The one store of `file` in this process, opened on first use and shared while anyone
    // holds it. The program's own file must be opened this way (settings, journal, updater):
    // two stores on one file would each write only their own memory and undo each other.
    static std::shared_ptr<PrefsStore> shared(const std::filesystem::path& file);

    // Reads `file`. A missing file, or one that is not a JSON object, gives an empty store
    // (the file guard has already moved a damaged file aside). Never throws for bad content.
    explicit PrefsStore(std::filesystem::path file);

    // Strict JSON reading of a file's bytes; a discarded value when they are not JSON. (A raw
    // NUL can never be part of JSON text, but the parser would stop at one and accept what
    // came before it, e.g. a file whose end was zero-filled by a crash.)
    static nlohmann::json parseJson(std::string_view bytes);

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::filesystem::path& filePath() const { return file_; }

    bool contains(std::string_view key) const;
    // Our keys (without the prefix), in the file's member order (sorted).
    std::vector<std::string> keys() const;

    // Typed reads: nothing when the key is absent or holds another JSON type.
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<std::int64_t> getInt(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    // The string elements of an array (other elements are skipped); nothing when not an array.
    std::optional<std::vector<std::string>> getStringList(std::string_view key) const;

    // Writes: memory first, then the whole file. True when the file was written.
    bool setBool(std::string_view key, bool value);
    bool setInt(std::string_view key, std::int64_t value);
    bool setString(std::string_view key, std::string_view value);
    bool setStringList(std::string_view key, const std::vector<std::string>& value);
    // Removes the key; true when the file was written (also when the key was absent).
    bool remove(std::string_view key);

private:
    bool set_(std::string_view key, nlohmann::json value);
    bool persist_();
    const nlohmann::json* find_(std::string_view key) const;

    std::filesystem::path file_;
    mutable std::mutex memoryMutex_;  // guards values_
    std::mutex writeMutex_;           // one file write at a time
    nlohmann::json values_;           // always an object, member names with the prefix
};

}  // namespace vantor
