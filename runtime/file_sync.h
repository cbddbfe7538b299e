#pragma once
// The platform half of safe file writes: durable renames and names for temporary files.

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace runtime {

// Renames `from` over `to` (replacing it) and makes the rename durable.
std::error_code renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// A number that tells this process apart from every other one running now.
std::uint64_t currentProcessId();

}  // namespace runtime
