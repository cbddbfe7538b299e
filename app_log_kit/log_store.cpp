#include "app_log_kit/log_store.h"

#include <algorithm>

namespace vantor {

void LogStore::_push(LogEntry entry) {
    _entries.push_back(std::move(entry));
    if (_entries.size() > kCapacity) _entries.pop_front();
}

void LogStore::add(LogEntry entry) {
    _push(std::move(entry));
    _notify();
}

void LogStore::addAll(std::vector<LogEntry> entries) {
    for (LogEntry& entry : entries) _push(std::move(entry));
    _notify();
}

void LogStore::clear() {
    _entries.clear();
    _notify();
}

std::vector<LogEntry> LogStore::entries() const {
    return {_entries.begin(), _entries.end()};
}

LogStore::ListenerId LogStore::addListener(std::function<void()> listener) {
    _listeners.emplace_back(++_lastId, std::move(listener));
    return _lastId;
}

void LogStore::removeListener(ListenerId id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void LogStore::_notify() {
    // A listener may add or remove listeners while being told: walk a copy and skip whoever
    // was removed meanwhile.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) {
        bool present = std::any_of(_listeners.begin(), _listeners.end(),
                                   [id = id](const auto& entry) { return entry.first == id; });
        if (present) listener();
    }
}

}  // namespace vantor
