#include "runtime/loop_queue.h"

namespace runtime {

TimerId LoopQueue::push(std::int64_t dueMs, std::function<void()> work) {
    const TimerId id = nextId_++;
    entries_.emplace(std::pair{dueMs, id}, std::move(work));
    dueById_.emplace(id, dueMs);
    return id;
}

void LoopQueue::cancel(TimerId id) {
    auto found = dueById_.find(id);
    if (found == dueById_.end()) return;
    entries_.erase({found->second, id});
    dueById_.erase(found);
}

std::optional<std::pair<std::int64_t, std::function<void()>>> LoopQueue::popDue(std::int64_t limitMs) {
    if (entries_.empty() || entries_.begin()->first.first > limitMs) return std::nullopt;
    auto node = entries_.extract(entries_.begin());
    dueById_.erase(node.key().second);
    return std::pair{node.key().first, std::move(node.mapped())};
}

std::optional<std::int64_t> LoopQueue::nextDueMs() const {
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first.first;
}

std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> LoopQueue::takeAll() {
    dueById_.clear();
    return std::exchange(entries_, {});
}

void LoopQueue::discardAll(std::mutex& mutex) {
    for (;;) {
        std::unique_lock lock(mutex);
        if (entries_.empty()) return;
        auto entries = takeAll();
        lock.unlock();
        entries.clear();
    }
}

}  // namespace runtime
