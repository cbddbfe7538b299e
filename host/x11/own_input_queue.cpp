#include "host/x11/own_input_queue.h"

namespace vantor::x11 {

void OwnInputQueue::push(int keycode, bool up, std::uint32_t marker, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    entries_.push_back({keycode, up, marker, nowMs});
}

std::uint32_t OwnInputQueue::match(int keycode, bool up, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    while (!entries_.empty() && nowMs - entries_.front().sentMs > kStaleMs) entries_.pop_front();
    if (entries_.empty()) return 0;
    const Entry& front = entries_.front();
    if (front.keycode != keycode || front.up != up) return 0;
    const std::uint32_t marker = front.marker;
    entries_.pop_front();
    return marker;
}

bool OwnInputQueue::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

}  // namespace vantor::x11
