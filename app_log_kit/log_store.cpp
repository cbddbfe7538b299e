/*
 * Keeps log entries in a queue bounded at kCapacity and tells listeners after each change. Single
 * and bulk adds both go through push_, which trims but stays silent, so the public method decides
 * when notify_ runs: one call for a whole batch, not one per entry.
 */
#include "app_log_kit/log_store.h"

#include <algorithm>

namespace vantor {

void LogStore::push_(LogEntry entry) {
    entries_.push_back(std::move(entry));
    // One entry arrives per call, so dropping one from the front is enough to hold the bound.
    if (entries_.size() > kCapacity) entries_.pop_front();
}

void LogStore::add(LogEntry entry) {
    push_(std::move(entry));
    notify_();
}

void LogStore::addAll(std::vector<LogEntry> entries) {
    for (LogEntry& entry : entries) push_(std::move(entry));
    notify_();
}

void LogStore::clear() {
    entries_.clear();
    notify_();
}

std::vector<LogEntry> LogStore::entries() const {
    return {entries_.begin(), entries_.end()};
}

LogStore::ListenerId LogStore::addListener(std::function<void()> listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

void LogStore::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LogStore::notify_() {
    // A listener may add or remove listeners while being told: walk a copy and skip whoever
    // was removed meanwhile.
    const auto listeners = listeners_;
    // A listener added during this round is not in the copy and first hears the next change.
    for (const auto& [id, listener] : listeners) {
        bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                   [id = id](const auto& entry) { return entry.first == id; });
        if (present) listener();
    }
}

}  // namespace vantor
