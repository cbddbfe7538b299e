#include "runtime/manual_loop.h"

#include <algorithm>

namespace runtime {

ManualLoop::ManualLoop(std::int64_t startMs) : now_(startMs) {}

ManualLoop::~ManualLoop() {
    destroySpawnedTasks();
    queue_.discardAll(mutex_);
}

void ManualLoop::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push(now_, std::move(work));
}

TimerId ManualLoop::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    return queue_.push(now_ + std::max<std::int64_t>(delayMs, 0), std::move(callback));
}

void ManualLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    queue_.cancel(id);
}

std::int64_t ManualLoop::nowMs() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void ManualLoop::runDueBy(std::int64_t limitMs) {
    for (;;) {
        std::unique_lock lock(mutex_);
        auto entry = queue_.popDue(limitMs);
        if (!entry) return;
        now_ = std::max(now_, entry->first);
        lock.unlock();
        entry->second();
    }
}

void ManualLoop::advance(std::int64_t ms) {
    const std::int64_t target = nowMs() + std::max<std::int64_t>(ms, 0);
    runDueBy(target);
    std::lock_guard lock(mutex_);
    now_ = std::max(now_, target);
}

void ManualLoop::runUntilIdle() {
    runDueBy(nowMs());
}

void ManualLoop::runUntilEmpty(std::int64_t limitMs) {
    const std::int64_t limit = nowMs() + std::max<std::int64_t>(limitMs, 0);
    runDueBy(limit);
}

std::size_t ManualLoop::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::optional<std::int64_t> ManualLoop::nextDueMs() const {
    std::lock_guard lock(mutex_);
    return queue_.nextDueMs();
}

}  // namespace runtime
