#include "runtime/atomic_file.h"

#include <atomic>
#include <fstream>
#include <string>

#include "runtime/file_sync.h"

namespace runtime {

namespace {

// <target>.<process>-<sequence>.tmp: unique among the writers of this process by the sequence
// and among processes by the process id. A name left over by a crashed writer with the same id
// is skipped, since the file is created exclusively.
std::filesystem::path temporaryBeside(const std::filesystem::path& target, std::uint64_t sequence) {
    std::filesystem::path temporary = target;
    temporary += "." + std::to_string(currentProcessId()) + "-" + std::to_string(sequence) + ".tmp";
    return temporary;
}

std::atomic<std::uint64_t> gSequence{0};

}  // namespace

std::error_code replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code error;
    std::filesystem::path temporary;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryBeside(target, ++gSequence);
        error = writeFileFlushed(temporary, bytes, /*exclusive=*/true);
        if (error != std::errc::file_exists) break;
    }
    std::error_code ignored;
    if (error) {
        if (error != std::errc::file_exists) std::filesystem::remove(temporary, ignored);
        return error;
    }
    error = renameDurably(temporary, target);
    if (error) std::filesystem::remove(temporary, ignored);
    return error;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace runtime
