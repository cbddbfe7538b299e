#pragma once
// The loop of the Windows program without Qt: posted work and timers served by the thread's
// message queue, so hooks, windows and the tray icon on that thread keep being answered, also
// inside modal loops (a menu, a dialog) that pump messages themselves.

#include <chrono>
#include <cstdint>
#include <mutex>

#include "runtime/event_loop.h"
#include "runtime/loop_queue.h"

namespace runtime {

class MessageLoop final : public EventLoop {
public:
    // Belongs to the calling thread, which must be the one that calls run().
    MessageLoop();
    ~MessageLoop() override;

    // All four are safe from any thread.
    void post(std::function<void()> work) override;
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;
    std::int64_t nowMs() const override;

    // Dispatches messages and serves the loop until quit(); a quit() before run() makes the next
    // run() return at once. Returns false when the thread's message window could not be made.
    bool run();
    void quit();
    // The message-only window that wakes the loop (an HWND), for code on this thread that wants
    // its own messages dispatched.
    void* window() const { return window_; }

private:
    static std::intptr_t __stdcall windowProc(void* window, unsigned message, std::uintptr_t w,
                                              std::intptr_t l);
    void wake();
    void serveDue();
    void rescheduleTimer();

    const std::chrono::steady_clock::time_point origin_;
    void* window_ = nullptr;
    std::mutex mutex_;
    LoopQueue queue_;
    bool wakePending_ = false;
    bool quitRequested_ = false;
};

}  // namespace runtime
