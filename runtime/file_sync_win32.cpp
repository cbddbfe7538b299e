// Windows: WriteFile + FlushFileBuffers for the data, MoveFileEx with write-through for the rename.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "runtime/atomic_file.h"
#include "runtime/file_sync.h"

namespace runtime {

namespace {
// Call this straight after the failing call, since a later system call may overwrite the thread's
// last error.
std::error_code lastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}
}  // namespace

std::error_code writeFileFlushed(const std::filesystem::path& path, std::string_view bytes, bool exclusive) {
    // Share mode 0 keeps others from opening the file until the handle is closed. CREATE_NEW fails
    // on an existing file, CREATE_ALWAYS empties it.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                exclusive ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // Report an existing file the portable way, so callers can compare with std::errc.
        if (code == ERROR_FILE_EXISTS) return std::make_error_code(std::errc::file_exists);
        return {static_cast<int>(code), std::system_category()};
    }
    std::error_code error;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // WriteFile takes a 32-bit count, so large content goes out in pieces of at most 1 GiB:
        // 0x40000001 bytes become one full piece and one of a single byte.
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
            error = lastError();
            break;
        }
        data += written;
        left -= written;
    }
    if (!error && !::FlushFileBuffers(file)) error = lastError();
    // The handle is closed after a failed write too, and the first error is the one reported.
    if (!::CloseHandle(file) && !error) error = lastError();
    return error;
}

std::error_code renameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through makes the call return only once the move is on the disk, so no separate folder
    // flush follows.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        return lastError();
    return {};
}

std::uint64_t currentProcessId() {
    return ::GetCurrentProcessId();
}

}  // namespace runtime
