#include "host/x11/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/standard_codec.h"

namespace vantor::x11 {

namespace {

// A request is a few hundred bytes; anything far larger is not one of ours.
constexpr std::uint32_t kMaxRequestBytes = 64 * 1024;

bool privateFolder(const std::filesystem::path& folder, std::string* problem) {
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (problem) *problem = "cannot create the runtime folder";
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        if (problem) *problem = "the runtime folder is not private to this user";
        return false;
    }
    return true;
}

sockaddr_un socketAddress(const std::filesystem::path& path, bool& fits) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    fits = text.size() < sizeof(address.sun_path);
    if (fits) std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

bool waitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (entry.revents & events);
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size, int timeoutMs) {
    while (size > 0) {
        if (!waitFor(fd, POLLOUT, timeoutMs)) return false;
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool readAll(int fd, std::uint8_t* data, std::size_t size, int timeoutMs) {
    while (size > 0) {
        if (!waitFor(fd, POLLIN, timeoutMs)) return false;
        const ssize_t got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool sameUser(int client) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

}  // namespace

std::optional<std::filesystem::path> SingleInstance::defaultFolder(std::string* problem) {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder =
        runtimeDir && *runtimeDir ? std::filesystem::path(runtimeDir) / "vantor"
                                  : std::filesystem::path("/tmp") / ("vantor-" + std::to_string(::geteuid()));
    if (!privateFolder(folder, problem)) return std::nullopt;
    return folder;
}

std::string SingleInstance::lockName(const std::string& display) {
    std::string name = "instance";
    for (const char c : display) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
        name += plain ? c : '_';
    }
    return name;
}

SingleInstance::SingleInstance(std::filesystem::path folder, std::string name)
    : lockPath_(folder / (name + ".lock")), socketPath_(folder / (name + ".sock")) {}

SingleInstance::~SingleInstance() {
    if (server_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFds_[1], &stop, 1);
        server_.join();
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
    }
    for (const int fd : stopFds_)
        if (fd >= 0) ::close(fd);
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

bool SingleInstance::tryLock() {
    if (lockFd_ >= 0) return true;
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    return true;
}

bool SingleInstance::running(const std::filesystem::path& folder, const std::string& name) {
    // Asking the socket, not the lock: probing the lock could make a program that starts at that
    // very moment believe another one runs.
    bool fits = false;
    const sockaddr_un address = socketAddress(folder / (name + ".sock"), fits);
    if (!fits) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
}

bool SingleInstance::serve(std::function<bool(const runtime::Value&)> onRequest) {
    if (lockFd_ < 0 || server_.joinable()) return false;
    bool fits = false;
    const sockaddr_un address = socketAddress(socketPath_, fits);
    if (!fits) return false;
    // Whoever held the lock before us is gone; its socket file is stale.
    ::unlink(socketPath_.c_str());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(listenFd_, 8) != 0 ||
        ::pipe2(stopFds_, O_CLOEXEC) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    onRequest_ = std::move(onRequest);
    server_ = std::thread([this] { serveLoop(); });
    return true;
}

void SingleInstance::serveLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

void SingleInstance::answer(int client) {
    constexpr int kClientMs = 1000;
    if (!sameUser(client)) return;
    std::uint8_t header[4];
    if (!readAll(client, header, sizeof(header), kClientMs)) return;
    const std::uint32_t size =
        header[0] | (header[1] << 8) | (header[2] << 16) | (std::uint32_t(header[3]) << 24);
    if (size == 0 || size > kMaxRequestBytes) return;
    std::vector<std::uint8_t> body(size);
    if (!readAll(client, body.data(), body.size(), kClientMs)) return;
    auto request = runtime::StandardCodec::decodeValue(body);
    const std::uint8_t accepted = request && request.value().asMap() && onRequest_(request.value()) ? 1 : 0;
    writeAll(client, &accepted, 1, kClientMs);
}

bool SingleInstance::send(const std::filesystem::path& folder, const std::string& name,
                          const runtime::Value& request, int timeoutMs) {
    bool fits = false;
    const sockaddr_un address = socketAddress(folder / (name + ".sock"), fits);
    if (!fits) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool accepted = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        const runtime::Bytes body = runtime::StandardCodec::encodeValue(request);
        const auto size = static_cast<std::uint32_t>(body.size());
        const std::uint8_t header[4] = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                        static_cast<std::uint8_t>(size >> 16),
                                        static_cast<std::uint8_t>(size >> 24)};
        std::uint8_t reply = 0;
        accepted = size <= kMaxRequestBytes && writeAll(fd, header, sizeof(header), timeoutMs) &&
                   writeAll(fd, body.data(), body.size(), timeoutMs) && readAll(fd, &reply, 1, timeoutMs) &&
                   reply == 1;
    }
    ::close(fd);
    return accepted;
}

}  // namespace vantor::x11
