// POSIX: write(2) + fsync(2) for the data, fsync of the folder for the rename.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtime/atomic_file.h"
#include "runtime/file_sync.h"

namespace runtime {

namespace {
std::error_code lastError() {
    return {errno, std::generic_category()};
}
}  // namespace

std::error_code writeFileFlushed(const std::filesystem::path& path, std::string_view bytes, bool exclusive) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return lastError();
    std::error_code error;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = lastError();
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (!error && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

std::error_code renameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    // The rename lives in the folder: sync it too, or a crash could bring the old name back.
    std::filesystem::path folder = to.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    if (::fsync(fd) != 0) error = lastError();
    ::close(fd);
    return error;
}

std::uint64_t currentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

}  // namespace runtime
