#include "vantor/settings/prefs_file_guard.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "prefs_kit/prefs_store.h"
#include "runtime/atomic_file.h"
#include "runtime/utf.h"
#include "vantor/settings/list_text.h"

namespace vantor {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

bool moveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::rename(file, withSuffix(file, ".broken"), error);
    if (!error) return true;
    return std::filesystem::remove(file, error) && !error;
}

bool restoreBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    const std::optional<std::string> bytes = runtime::readWholeFile(backup);
    if (!bytes || bytes->empty() || prefsFileDamage(*bytes)) return false;
    return !runtime::replaceFileAtomically(file, *bytes);
}

void refreshBackup(const std::filesystem::path& backup, const std::string& bytes) {
    if (const auto current = runtime::readWholeFile(backup); current && *current == bytes) return;
    (void)runtime::replaceFileAtomically(backup,
                                         bytes);  // a failed refresh keeps the older copy; nothing to do
}

}  // namespace

std::string PrefsFileRepair::text() const {
    std::string result =
        "settings file unreadable (" + std::to_string(byteCount) + " bytes, " + reason + "): ";
    if (movedAside && restored) {
        result += "restored from the last good copy";
    } else if (movedAside) {
        result += "no good copy, starting with defaults";
    } else {
        result += "could not be moved aside";
    }
    return result;
}

std::optional<std::string> prefsFileDamage(std::string_view bytes) {
    const std::optional<std::u16string> text = runtime::utf8ToUtf16(bytes);
    if (!text) return "not UTF-8";
    const nlohmann::json parsed = PrefsStore::parseJson(bytes);
    if (parsed.is_discarded()) {
        if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; })) {
            return "all zero bytes";
        }
        if (trimmedListText(*text).empty()) return "whitespace only";
        return "not JSON";
    }
    // Valid JSON that is not an object holds no settings; treating it as good would replace
    // the last good copy with it.
    if (!parsed.is_object()) return "not a JSON object";
    return std::nullopt;
}

std::optional<PrefsFileRepair> guardPrefsFile(const std::filesystem::path& file) {
    try {
        std::error_code error;
        if (file.empty() || !std::filesystem::exists(file, error)) return std::nullopt;
        const std::optional<std::string> bytes = runtime::readWholeFile(file);
        if (!bytes || bytes->empty()) return std::nullopt;
        const std::filesystem::path backup = withSuffix(file, ".bak");

        const std::optional<std::string> damage = prefsFileDamage(*bytes);
        if (!damage) {
            refreshBackup(backup, *bytes);
            return std::nullopt;
        }
        PrefsFileRepair repair;
        repair.byteCount = bytes->size();
        repair.reason = *damage;
        repair.movedAside = moveAside(file);
        repair.restored = repair.movedAside && restoreBackup(file, backup);
        return repair;
    } catch (...) {
        // Out of memory or a file-system exception: the store copes with whatever is there.
        return std::nullopt;
    }
}

std::optional<PrefsFileRepair> guardPrefsFile() {
    return guardPrefsFile(PrefsStore::defaultFilePath());
}

}  // namespace vantor
