#pragma once
// A loop on a virtual clock for tests and simulations: nothing runs until the test says so,
// and time moves only by advance().

#include <cstdint>
#include <mutex>
#include <optional>

#include "runtime/event_loop.h"
#include "runtime/loop_queue.h"

namespace runtime {

class ManualLoop final : public EventLoop {
public:
    explicit ManualLoop(std::int64_t startMs = 0);
    ~ManualLoop() override;

    void post(std::function<void()> work) override;
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;
    std::int64_t nowMs() const override;

    // Runs, in order, everything due within the next `ms` milliseconds (work queued meanwhile
    // included), setting the clock to each entry's moment before it runs; ends with the clock
    // `ms` later than it was.
    void advance(std::int64_t ms);
    // Runs everything due now, including work that it queues, without moving the clock.
    void runUntilIdle();
    // Moves the clock from entry to entry until nothing is queued, at most `limitMs` ahead.
    void runUntilEmpty(std::int64_t limitMs = 3'600'000);

    std::size_t pendingCount() const;
    std::optional<std::int64_t> nextDueMs() const;

private:
    void runDueBy(std::int64_t limitMs);

    mutable std::mutex mutex_;
    std::int64_t now_;
    LoopQueue queue_;
};

}  // namespace runtime
