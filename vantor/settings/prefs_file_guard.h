#pragma once
// Runs before the preferences store is opened: keeps a last good copy of the preferences
// file, and moves a damaged file aside (restoring the good copy when there is one), so that a
// damaged file never makes the program start with silently lost settings or fail to start.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

struct PrefsFileRepair {
    std::uint64_t byteCount = 0;  // size of the damaged file
    std::string reason;           // "not UTF-8", "all zero bytes", "whitespace only", ...
    bool restored = false;        // the last good copy was put back
    bool movedAside = false;      // the damaged file was renamed to ".broken" or deleted

    // "settings file unreadable (<n> bytes, <reason>): <outcome>"
    std::string text() const;

    bool operator==(const PrefsFileRepair&) const = default;
};

// Why the bytes cannot be a preferences file; nothing when they can.
std::optional<std::string> prefsFileDamage(std::string_view bytes);

// Guards `file` (its last good copy is `file` + ".bak"). Returns the repair when the file was
// damaged; never throws.
std::optional<PrefsFileRepair> guardPrefsFile(const std::filesystem::path& file);
// Guards the store's own file.
std::optional<PrefsFileRepair> guardPrefsFile();

}  // namespace vantor
