#pragma once
// The one event loop that app-side code runs on: posted work, timers and a clock in
// milliseconds. Logic reads time only from here, so tests can drive it with ManualLoop.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace runtime {

using TimerId = std::uint64_t;

class EventLoop {
public:
    EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    virtual ~EventLoop() = default;

    // Queues work to run on the loop thread after what is already queued. Safe from any thread.
    virtual void post(std::function<void()> work) = 0;
    // Runs the callback once, `delayMs` from now (negative counts as 0). Timers that fall due at
    // the same moment run in the order they were started.
    virtual TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) = 0;
    // Drops a timer that has not fired; unknown or fired ids are ignored.
    virtual void cancelTimer(TimerId id) = 0;
    // Monotonic milliseconds on this loop's clock.
    virtual std::int64_t nowMs() const = 0;

    // Coroutines started with spawn() that have not finished yet belong to the loop: whatever is
    // still suspended when the loop goes away is destroyed with it (see destroySpawnedTasks).
    void adoptTask(std::coroutine_handle<> task);
    void releaseTask(std::coroutine_handle<> task);

protected:
    // Every loop calls this first in its destructor, while posting and timers still work, so
    // that the destroyed tasks can cancel their timers.
    void destroySpawnedTasks();

private:
    std::mutex spawnedMutex_;
    std::unordered_set<void*> spawned_;
};

}  // namespace runtime
