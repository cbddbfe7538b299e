#pragma once
// Whole-file writes that never leave a half-written file behind. Failures come back as the
// system's own cause (no space, no permission, ...), so callers can say what went wrong.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace runtime {

// Writes `bytes` to `path` and flushes them to the disk. With `exclusive` the file must not
// exist yet; otherwise it is created or truncated. A failed write may leave a partial file.
std::error_code writeFileFlushed(const std::filesystem::path& path, std::string_view bytes,
                                 bool exclusive = false);

// Writes `bytes` to a temporary file beside `target` whose name is unique to this call (two
// writers, in one process or two, never share one), flushes it, renames it over `target` and
// flushes the folder. Empty on success. On failure the temporary file is removed and `target`
// keeps its old content, except when only the final folder flush failed: then `target` has the
// new content but it may not survive a crash, and that is reported as the failure it is.
std::error_code replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace runtime
