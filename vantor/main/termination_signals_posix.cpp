/*
 * Takes the ending signals out of normal delivery and reads them from a signalfd instead. A
 * watcher thread polls that descriptor and posts the callback to the event loop for each signal it
 * reads. The destructor wakes the watcher through a pipe, and joins it before closing the
 * descriptors it polls.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>

#include "vantor/main/termination_signals.h"

namespace vantor {

namespace {

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signalFd_ = signalfd(-1, &set, SFD_CLOEXEC);
    if (pipe2(stopFds_, O_CLOEXEC) != 0) stopFds_[0] = stopFds_[1] = -1;
}

TerminationSignals::~TerminationSignals() {
    if (watcher_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t ignored = write(stopFds_[1], &stop, 1);
        watcher_.join();
    }
    for (const int fd : {signalFd_, stopFds_[0], stopFds_[1]})
        if (fd >= 0) close(fd);
}

void TerminationSignals::deliverTo(runtime::EventLoop& loop, std::function<void()> onSignal) {
    // A second call changes nothing: assigning over a joinable std::thread would terminate the
    // process.
    if (signalFd_ < 0 || stopFds_[0] < 0 || watcher_.joinable()) return;
    watcher_ = std::thread([this, &loop, onSignal = std::move(onSignal)] {
        for (;;) {
            pollfd fds[2] = {{signalFd_, POLLIN, 0}, {stopFds_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked before the signal, so a stop wins when both are ready.
            if (fds[1].revents) return;
            signalfd_siginfo info{};
            if (read(signalFd_, &info, sizeof(info)) == static_cast<ssize_t>(sizeof(info)))
                loop.post(onSignal);
        }
    });
}

}  // namespace vantor
