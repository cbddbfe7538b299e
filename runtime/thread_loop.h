#pragma once
// A plain loop for programs without a UI toolkit (Linux command-line tools): run() serves
// posted work and timers on the calling thread, on the monotonic clock, until quit().

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "runtime/event_loop.h"
#include "runtime/loop_queue.h"

namespace runtime {

class ThreadLoop final : public EventLoop {
public:
    ThreadLoop();
    ~ThreadLoop() override;

    // All four are safe from any thread.
    void post(std::function<void()> work) override;
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;
    std::int64_t nowMs() const override;

    // Serves the loop until quit() is called; a quit() before run() makes the next run() return
    // at once.
    void run();
    void quit();

private:
    const std::chrono::steady_clock::time_point origin_;
    std::mutex mutex_;
    std::condition_variable wake_;
    LoopQueue queue_;
    bool quitRequested_ = false;
};

}  // namespace runtime
