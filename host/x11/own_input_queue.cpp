#include "host/x11/own_input_queue.h"

#include <algorithm>

namespace vantor::x11 {

void OwnInputQueue::push(int keycode, bool up, std::uint32_t marker, std::int64_t nowMs, int standsFor) {
    std::lock_guard lock(mutex_);
    entries_.push_back({keycode, up, marker, nowMs, standsFor != 0 ? standsFor : keycode});
}

OwnInputQueue::Match OwnInputQueue::matchKey(int keycode, bool up, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    while (!entries_.empty() && nowMs - entries_.front().sentMs > kStaleMs) entries_.pop_front();
    // Keys come back in the order they were sent, but the server does not always report each
    // one (a key held in a frozen keyboard can come back through a grab only): a key that
    // matches a little further on means the records before it will not be matched any more.
    const std::size_t look = std::min(entries_.size(), kLookAhead);
    for (std::size_t i = 0; i < look; ++i) {
        const Entry& entry = entries_[i];
        if (entry.keycode != keycode || entry.up != up) continue;
        const Match match{entry.marker, entry.standsFor};
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return match;
    }
    return {};
}

bool OwnInputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

}  // namespace vantor::x11
