// Windows: CreateFileMapping + MapViewOfFile of the whole file; the program's folder from
// GetModuleFileNameW.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>
#include <utility>

#include "vantor/core/plausibility/mapped_file.h"

namespace vantor {
namespace {

std::string lastErrorText() {
    // The code belongs to the calling thread and a later system call may overwrite it, so `open`
    // builds this text before it closes any handle. Code 2 gives "system error 2".
    return "system error " + std::to_string(::GetLastError());
}

}  // namespace

MappedFile MappedFile::open(const std::filesystem::path& path) {
    MappedFile file;
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        file.error_ = lastErrorText();
        return file;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size)) {
        file.error_ = lastErrorText();
    } else if (size.QuadPart == 0) {
        // CreateFileMappingW fails on a file of zero length, so an empty file is reported as open
        // without a mapping.
        file.error_.clear();
    } else {
        // The two zeros for the maximum size make the mapping as long as the file; the zero length
        // passed to MapViewOfFile then takes it all in one view.
        HANDLE mapping = ::CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (!mapping) {
            file.error_ = lastErrorText();
        } else {
            const void* data = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
            if (!data) {
                file.error_ = lastErrorText();
            } else {
                file.data_ = static_cast<const std::byte*>(data);
                file.size_ = static_cast<std::size_t>(size.QuadPart);
                file.error_.clear();
            }
            ::CloseHandle(mapping);  // the view keeps the mapping
        }
    }
    ::CloseHandle(handle);
    return file;
}

std::filesystem::path MappedFile::programFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        // A path that fits returns its length without the terminator, which is below the buffer
        // size. A truncated one returns the full size: 260 from a buffer of 260 leads to another
        // try with 520.
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

void MappedFile::release() noexcept {
    // The view is ended by its start address alone, so `size_` plays no part here.
    if (data_) ::UnmapViewOfFile(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace vantor
