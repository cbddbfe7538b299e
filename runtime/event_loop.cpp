#include "runtime/event_loop.h"

#include <utility>

namespace runtime {

void EventLoop::adoptTask(std::coroutine_handle<> task) {
    std::lock_guard lock(spawnedMutex_);
    spawned_.insert(task.address());
}

void EventLoop::releaseTask(std::coroutine_handle<> task) {
    std::lock_guard lock(spawnedMutex_);
    spawned_.erase(task.address());
}

void EventLoop::destroySpawnedTasks() {
    // Destroying one task may finish or spawn others, so take the set out each round.
    for (;;) {
        std::unordered_set<void*> batch;
        {
            std::lock_guard lock(spawnedMutex_);
            batch = std::exchange(spawned_, {});
        }
        if (batch.empty()) return;
        for (void* address : batch) std::coroutine_handle<>::from_address(address).destroy();
    }
}

}  // namespace runtime
