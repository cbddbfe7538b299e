#pragma once
// The platform half of safe file writes: flushing data and renames to the disk.

#include <filesystem>

namespace vantor {

// Renames `from` over `to` (replacing it) and makes the rename durable. False on failure.
bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vantor
