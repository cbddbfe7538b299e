#pragma once
// The in-memory journal the log screen shows: the newest 3000 entries in arrival order.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "app_log_kit/log_entry.h"

namespace vantor {

class LogStore {
public:
    static constexpr std::size_t kCapacity = 3000;
    using ListenerId = std::uint64_t;

    // Adding beyond the capacity drops the oldest entries. Listeners are told after every add,
    // bulk add and clear.
    void add(LogEntry entry);
    void addAll(std::vector<LogEntry> entries);
    void clear();

    // A copy: later changes of the store do not reach it.
    std::vector<LogEntry> entries() const;
    std::size_t size() const { return entries_.size(); }

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);

private:
    void push_(LogEntry entry);
    void notify_();

    std::deque<LogEntry> entries_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace vantor
