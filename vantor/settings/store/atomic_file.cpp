/*
 * Replaces a file by writing a flushed temporary file beside it and renaming that over the target,
 * and reads a file back as raw bytes.
 */
#include "vantor/settings/store/atomic_file.h"

#include <fstream>
#include <system_error>

#include "vantor/settings/store/file_sync.h"

namespace vantor {

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::error_code error;
    if (!writeFileFlushed(temporary, bytes)) {
        // The error_code overload keeps a failed clean-up from throwing; the caller gets false
        // either way.
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (!renameDurably(temporary, target)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    const auto size = std::filesystem::file_size(path, error);
    // The size is only a hint for the allocation; the loop reads to the real end of the file.
    if (!error) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    // The last, short read fails the stream but still delivers bytes, which gcount() picks up: 300
    // KiB arrives as four full chunks and one of 44 KiB.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace vantor
