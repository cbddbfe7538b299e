#pragma once
// A whole file mapped read-only into memory. The pages are shared with every other process that
// maps the same file and are read in only when touched, so opening costs next to nothing.
// The platform part lives in mapped_file_posix.cpp and mapped_file_win32.cpp.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace vantor {

class MappedFile {
public:
    // The mapped file, or an empty one with `error()` saying why it could not be mapped. An
    // empty file maps to no bytes.
    static MappedFile open(const std::filesystem::path& path);
    // The folder of the running program (empty when the system cannot tell).
    static std::filesystem::path programFolder();

    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool isOpen() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::span<const std::byte> bytes() const { return {data_, size_}; }

private:
    void release() noexcept;

    const std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    std::string error_ = "not opened";
};

}  // namespace vantor
