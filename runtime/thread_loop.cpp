/*
 * Runs posted work and timers from one queue keyed by milliseconds since construction; posted work
 * is simply an entry that is due now. mutex_ guards the queue and the quit flag, and run() takes
 * due entries out under it but calls them without it. Posting, starting a timer and quitting each
 * wake run() so that it looks again.
 */
#include "runtime/thread_loop.h"

#include <algorithm>

namespace runtime {

ThreadLoop::ThreadLoop() : origin_(std::chrono::steady_clock::now()) {}

ThreadLoop::~ThreadLoop() {
    // Runs while queue_ and mutex_ still exist, since members are destroyed only after this body.
    destroySpawnedTasks();
    queue_.discardAll(mutex_);
}

std::int64_t ThreadLoop::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin_)
        .count();
}

void ThreadLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push(nowMs(), std::move(work));
    }
    wake_.notify_one();
}

TimerId ThreadLoop::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    TimerId id;
    {
        std::lock_guard lock(mutex_);
        id = queue_.push(nowMs() + std::max<std::int64_t>(delayMs, 0), std::move(callback));
    }
    wake_.notify_one();
    return id;
}

void ThreadLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    queue_.cancel(id);
}

void ThreadLoop::quit() {
    {
        std::lock_guard lock(mutex_);
        quitRequested_ = true;
    }
    wake_.notify_one();
}

void ThreadLoop::run() {
    std::unique_lock lock(mutex_);
    while (!quitRequested_) {
        if (auto entry = queue_.popDue(nowMs())) {
            // The mutex is not recursive: a callback that posts, starts a timer or quits would
            // deadlock if it were still held.
            lock.unlock();
            entry->second();
            entry.reset();  // the callback's captures die outside the lock too
            lock.lock();
            continue;
        }
        if (auto next = queue_.nextDueMs()) {
            // The wait may end early, through a notification or spuriously; the loop then rechecks
            // the flag and the queue and computes a new deadline.
            wake_.wait_until(lock, origin_ + std::chrono::milliseconds(*next));
        } else {
            wake_.wait(lock);
        }
    }
    // Each quit ends one run(), and the loop can then be run again.
    quitRequested_ = false;
}

}  // namespace runtime
