// POSIX: mmap of the whole file; the program's folder from /proc/self/exe.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "vantor/core/plausibility/mapped_file.h"

namespace vantor {

MappedFile MappedFile::open(const std::filesystem::path& path) {
    MappedFile file;
    // O_CLOEXEC closes the descriptor in a program that another thread may start by exec before
    // `close` is reached below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.error_ = std::strerror(errno);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.error_ = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        // A folder opens read-only without an error, so it gets past the check on `fd` and is
        // turned away here.
        file.error_ = "not a regular file";
    } else if (info.st_size == 0) {
        // mmap refuses a length of zero, so an empty file counts as open with a null `data_` and a
        // `size_` of 0.
        file.error_.clear();
    } else {
        void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) {
            file.error_ = std::strerror(errno);
        } else {
            file.data_ = static_cast<const std::byte*>(data);
            file.size_ = static_cast<std::size_t>(info.st_size);
            file.error_.clear();
        }
    }
    ::close(fd);  // the mapping keeps the file
    return file;
}

std::filesystem::path MappedFile::programFolder() {
    // The overload with an error code reports failure without throwing. A link to
    // /opt/app/bin/tool gives /opt/app/bin.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

void MappedFile::release() noexcept {
    // A null `data_` means nothing was mapped. Clearing both members makes a second call harmless.
    if (data_) ::munmap(const_cast<std::byte*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace vantor
