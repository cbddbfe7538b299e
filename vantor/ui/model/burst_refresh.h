#pragma once
// Refreshes a view once per burst of changes: the first change arms a timer, the changes that
// follow before it fires ride along, so a hundred journal lines cost one redraw.

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/event_loop.h"

namespace vantor::ui {

class BurstRefresh {
public:
    BurstRefresh(runtime::EventLoop& loop, std::int64_t delayMs, std::function<void()> refresh);
    ~BurstRefresh();
    BurstRefresh(const BurstRefresh&) = delete;
    BurstRefresh& operator=(const BurstRefresh&) = delete;

    void changed();
    int refreshCount() const { return refreshes_; }

private:
    runtime::EventLoop& loop_;
    std::int64_t delayMs_;
    std::function<void()> refresh_;
    std::optional<runtime::TimerId> timer_;
    int refreshes_ = 0;
};

}  // namespace vantor::ui
