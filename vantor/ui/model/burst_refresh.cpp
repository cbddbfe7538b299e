/*
 * Folds repeated changed() calls into one delayed refresh_ call; a set timer_ means one is already
 * pending.
 */
#include "vantor/ui/model/burst_refresh.h"

namespace vantor::ui {

BurstRefresh::BurstRefresh(runtime::EventLoop& loop, std::int64_t delayMs, std::function<void()> refresh)
    : loop_(loop), delayMs_(delayMs), refresh_(std::move(refresh)) {}

BurstRefresh::~BurstRefresh() {
    // The timer's callback captures this, so it must not outlive the object.
    if (timer_) loop_.cancelTimer(*timer_);
}

void BurstRefresh::changed() {
    if (timer_) return;
    timer_ = loop_.startTimer(delayMs_, [this] {
        // Cleared before refresh_ runs, so a change reported from inside it arms a new timer.
        timer_.reset();
        ++refreshes_;
        refresh_();
    });
}

}  // namespace vantor::ui
