#include "host/x11/own_input_queue.h"

namespace vantor::x11 {

void OwnInputQueue::push(int keycode, bool up, std::uint32_t marker, std::int64_t nowMs, int standsFor) {
    std::lock_guard lock(mutex_);
    entries_.push_back({keycode, up, marker, nowMs, standsFor != 0 ? standsFor : keycode});
}

OwnInputQueue::Match OwnInputQueue::matchKey(int keycode, bool up, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    while (!entries_.empty() && nowMs - entries_.front().sentMs > kStaleMs) entries_.pop_front();
    if (entries_.empty()) return {};
    const Entry& front = entries_.front();
    if (front.keycode != keycode || front.up != up) return {};
    const Match match{front.marker, front.standsFor};
    entries_.pop_front();
    return match;
}

bool OwnInputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

}  // namespace vantor::x11
