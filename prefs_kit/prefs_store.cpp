/*
 * Keeps the preferences as one JSON object in memory and writes the whole of it to disk after each
 * change. A setter or remove() changes the object under memoryMutex_, lets go of that lock, and
 * calls persist_(), which takes writeMutex_ first and memoryMutex_ inside it. Taking them in the
 * other order could deadlock. Getters look the key up through find_() and copy the value out while
 * memoryMutex_ is held. shared() hands out one store per file on top of this.
 */
#include "prefs_kit/prefs_store.h"

#include <map>
#include <system_error>
#include <utility>

#include "runtime/atomic_file.h"
#include "runtime/debug_print.h"

namespace vantor {

namespace {

std::string prefixed(std::string_view key) {
    std::string name(PrefsStore::kKeyPrefix);
    name.append(key);
    return name;
}

}  // namespace

// The registry holds weak references, so it never keeps a store alive itself. Keys are absolute,
// normalised paths, which makes "dir/./prefs.json" and "dir/prefs.json" the same store. Symbolic
// links are not resolved.
std::shared_ptr<PrefsStore> PrefsStore::shared(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<PrefsStore>> open;
    std::error_code error;
    std::filesystem::path key = std::filesystem::absolute(file, error);
    key = error ? file.lexically_normal() : key.lexically_normal();
    // Held until the new store is registered, so two threads asking for the same file cannot each
    // build one.
    std::lock_guard lock(mutex);
    std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
    // operator[] adds an empty weak_ptr for an unknown file, and its lock() gives null just as for
    // an expired one, so both cases go on to open a store.
    if (auto store = open[key].lock()) return store;
    auto store = std::make_shared<PrefsStore>(file);
    open[key] = store;
    return store;
}

std::filesystem::path PrefsStore::defaultFilePath() {
    std::filesystem::path folder = defaultFolder();
    // Without this check the result would be the bare file name, a path relative to the working
    // directory.
    if (folder.empty()) return {};
    return folder / kFileName;
}

PrefsStore::PrefsStore(std::filesystem::path file)
    : file_(std::move(file)), values_(nlohmann::json::object()) {
    const std::optional<std::string> bytes = runtime::readWholeFile(file_);
    // A missing or empty file is a normal first start and is not logged.
    if (!bytes || bytes->empty()) return;
    // A parse failure gives a "discarded" value, which is not an object.
    nlohmann::json parsed = parseJson(*bytes);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
    } else {
        runtime::debugPrint("[Settings] preferences file is not a JSON object (" +
                            std::to_string(bytes->size()) + " bytes), starting empty");
    }
}

nlohmann::json PrefsStore::parseJson(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
}

// The caller must hold memoryMutex_ and keep it while using the pointer, since a write may replace
// or erase the value.
const nlohmann::json* PrefsStore::find_(std::string_view key) const {
    const auto it = values_.find(prefixed(key));
    return it == values_.end() ? nullptr : &*it;
}

bool PrefsStore::contains(std::string_view key) const {
    std::lock_guard lock(memoryMutex_);
    return find_(key) != nullptr;
}

std::vector<std::string> PrefsStore::keys() const {
    std::lock_guard lock(memoryMutex_);
    std::vector<std::string> result;
    for (const auto& [name, value] : values_.items()) {
        // The size must be greater than the prefix, so a member named just "vantor." is not
        // reported as an empty key.
        if (name.size() > kKeyPrefix.size() && name.compare(0, kKeyPrefix.size(), kKeyPrefix) == 0) {
            result.push_back(name.substr(kKeyPrefix.size()));
        }
    }
    return result;
}

std::optional<bool> PrefsStore::getBool(std::string_view key) const {
    std::lock_guard lock(memoryMutex_);
    const nlohmann::json* value = find_(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::int64_t> PrefsStore::getInt(std::string_view key) const {
    std::lock_guard lock(memoryMutex_);
    const nlohmann::json* value = find_(key);
    // An integer beyond int64 is stored unsigned; it is not a value we could have written.
    if (!value || !value->is_number_integer()) return std::nullopt;
    // Without this check 18446744073709551615 would be converted to a negative number, -1.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

std::optional<std::string> PrefsStore::getString(std::string_view key) const {
    std::lock_guard lock(memoryMutex_);
    const nlohmann::json* value = find_(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::vector<std::string>> PrefsStore::getStringList(std::string_view key) const {
    std::lock_guard lock(memoryMutex_);
    const nlohmann::json* value = find_(key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> result;
    result.reserve(value->size());
    for (const nlohmann::json& element : *value) {
        if (element.is_string()) result.push_back(element.get<std::string>());
    }
    return result;
}

bool PrefsStore::setBool(std::string_view key, bool value) {
    return set_(key, value);
}
bool PrefsStore::setInt(std::string_view key, std::int64_t value) {
    return set_(key, value);
}
bool PrefsStore::setString(std::string_view key, std::string_view value) {
    return set_(key, std::string(value));
}
bool PrefsStore::setStringList(std::string_view key, const std::vector<std::string>& value) {
    return set_(key, nlohmann::json(value));
}

// Removing an absent key changes nothing in memory but still writes the file.
bool PrefsStore::remove(std::string_view key) {
    {
        std::lock_guard lock(memoryMutex_);
        values_.erase(prefixed(key));
    }
    return persist_();
}

// The inner block releases memoryMutex_ before persist_() locks it again; std::mutex is not
// recursive. A failed write does not undo the change in memory.
bool PrefsStore::set_(std::string_view key, nlohmann::json value) {
    {
        std::lock_guard lock(memoryMutex_);
        values_[prefixed(key)] = std::move(value);
    }
    return persist_();
}

bool PrefsStore::persist_() {
    // The snapshot is taken under the write lock, so whichever write runs last carries the
    // newest memory: the file never goes back to an older state.
    std::lock_guard writeLock(writeMutex_);
    std::string bytes;
    {
        // Held only while the text is made, so readers do not wait for the disk.
        std::lock_guard lock(memoryMutex_);
        // Text that is not valid UTF-8 is written with U+FFFD rather than failing the write.
        bytes = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (file_.empty()) return false;  // no home folder known: the settings live in memory only
    std::error_code error;
    // The error is not examined: if the folder cannot be created, the write below fails and
    // reports it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (const std::error_code failure = runtime::replaceFileAtomically(file_, bytes)) {
        runtime::debugPrint("[Settings] error: could not write the preferences file: " + failure.message());
        return false;
    }
    return true;
}

}  // namespace vantor
