#pragma once
// The ordered queue behind the loops: posted work and timers, each due at a moment, run in
// order of that moment and, for equal moments, in the order they were queued. Not
// thread-safe; the loops hold their own lock around it.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/event_loop.h"

namespace runtime {

class LoopQueue {
public:
    // Returns the id of the entry (never 0).
    TimerId push(std::int64_t dueMs, std::function<void()> work);
    void cancel(TimerId id);
    // Removes and returns the first entry due at or before `limitMs`, with its moment.
    std::optional<std::pair<std::int64_t, std::function<void()>>> popDue(std::int64_t limitMs);
    std::optional<std::int64_t> nextDueMs() const;
    std::size_t size() const { return entries_.size(); }
    // Takes every entry out, for the owner to destroy outside its lock.
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> takeAll();
    // Destroys every entry outside `mutex`, again and again, since destroying queued work may
    // queue more (a reply that answers itself on destruction). For a loop's destructor.
    void discardAll(std::mutex& mutex);

private:
    TimerId nextId_ = 1;
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> entries_;
    std::unordered_map<TimerId, std::int64_t> dueById_;
};

}  // namespace runtime
