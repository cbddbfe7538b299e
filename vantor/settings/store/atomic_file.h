#pragma once
// Whole-file writes that never leave a half-written file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// Writes `bytes` to `path` (created or truncated) and flushes them to the disk.
// False on any failure; a failed write may leave a partial file at `path`.
bool writeFileFlushed(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` to `target` + ".tmp", flushed, then renames it over `target`. On failure
// `target` is untouched and the temporary file is removed.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace vantor
