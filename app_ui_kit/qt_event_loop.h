#pragma once
// The app's event loop inside Qt's: posted work and timers of the runtime loop run on the Qt
// thread, in the runtime loop's order, between Qt's own events (X11 input, windows, the tray).

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "runtime/event_loop.h"
#include "runtime/loop_queue.h"

namespace vantor::ui {

class QtEventLoop final : public runtime::EventLoop {
public:
    // Create on the Qt thread, after the QCoreApplication.
    QtEventLoop();
    ~QtEventLoop() override;

    // All four are safe from any thread.
    void post(std::function<void()> work) override;
    runtime::TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(runtime::TimerId id) override;
    std::int64_t nowMs() const override;

private:
    // Asks the Qt thread to run what is due; several requests before it runs collapse into one.
    void wake();
    // On the Qt thread: runs the entries due now, then arms the timer for the next one.
    void runDue();

    const std::chrono::steady_clock::time_point origin_;
    std::mutex mutex_;
    runtime::LoopQueue queue_;
    std::atomic<bool> wakePending_{false};
    // Qt's side: a receiver on the Qt thread for queued calls, and a timer for the next entry.
    struct Pump;
    std::unique_ptr<Pump> pump_;
};

}  // namespace vantor::ui
