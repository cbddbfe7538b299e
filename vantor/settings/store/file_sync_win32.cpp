// Windows: WriteFile + FlushFileBuffers for the data, MoveFileEx with write-through for the rename.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "vantor/settings/store/atomic_file.h"
#include "vantor/settings/store/file_sync.h"

namespace vantor {

bool writeFileFlushed(const std::filesystem::path& path, std::string_view bytes) {
    // Share mode 0 keeps others from opening the file while it is being written.
    HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        // WriteFile takes a 32-bit length, so one call gets at most 1 GiB: 2.5 GiB goes out as 1,
        // 1 and 0.5 GiB.
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD written = 0;
        // A successful call that wrote nothing counts as a failure, or the loop would never end.
        if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
            ok = false;
            break;
        }
        data += written;
        left -= written;
    }
    // The flush is skipped after a failed write, but the handle is closed on both paths, and a
    // failed close also makes the result false.
    if (ok && !::FlushFileBuffers(file)) ok = false;
    if (!::CloseHandle(file)) ok = false;
    return ok;
}

bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace vantor
