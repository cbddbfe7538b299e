#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the clean way: on its loop, through the same
// path as Quit, never inside a signal handler.

#include <functional>
#include <thread>

#include "runtime/event_loop.h"

namespace vantor {

class TerminationSignals {
public:
    // Create before any other thread starts, so that every thread leaves the signals to this one.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // From now on a signal posts `onSignal` to `loop` (once per signal).
    void deliverTo(runtime::EventLoop& loop, std::function<void()> onSignal);

private:
    int signalFd_ = -1;
    int stopFds_[2] = {-1, -1};
    std::thread watcher_;
};

}  // namespace vantor
