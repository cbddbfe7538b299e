#pragma once
// A restartable one-shot timer on the event loop: starting it again replaces the pending
// shot, and destroying it cancels that shot. Its owner may start and stop it from another
// thread under a lock of its own; the shot itself runs on the loop.

#include <atomic>
#include <cstdint>
#include <functional>

#include "runtime/event_loop.h"

namespace vantor {

class OneShotTimer {
public:
    explicit OneShotTimer(runtime::EventLoop& loop) : loop_(loop) {}
    ~OneShotTimer() { stop(); }
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    void start(std::int64_t delayMs, std::function<void()> callback) {
        stop();
        const std::uint64_t generation = ++generation_;
        active_ = true;
        id_ = loop_.startTimer(delayMs, [this, generation, callback = std::move(callback)] {
            if (generation != generation_) return;
            active_ = false;
            callback();
        });
    }

    void stop() {
        if (!active_) return;
        active_ = false;
        ++generation_;
        loop_.cancelTimer(id_);
    }

    bool active() const { return active_; }

private:
    runtime::EventLoop& loop_;
    runtime::TimerId id_ = 0;
    std::atomic<std::uint64_t> generation_ = 0;
    std::atomic<bool> active_ = false;
};

}  // namespace vantor
