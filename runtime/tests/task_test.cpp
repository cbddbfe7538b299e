/*
 * Checks the life of coroutine tasks: lazy start, results and errors passed to the awaiter,
 * sleeping, timeouts and destruction while suspended. spawn() binds a task to a ManualLoop and
 * runs it up to its first real suspension; after that it continues when the test moves the loop's
 * clock. Leaks are watched from two sides: Alive counts the living coroutine frames that hold one,
 * and pendingCount() shows timers left in the loop.
 */
#include "runtime/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"

namespace runtime {
namespace {

Task<int> answerAfter(std::int64_t ms, int value) {
    co_await sleepFor(ms);
    co_return value;
}

Task<int> failAfter(std::int64_t ms) {
    co_await sleepFor(ms);
    throw std::runtime_error("broken");
}

// Keeps a flag up while its frame lives: shows a frame was destroyed, not leaked.
struct Alive {
    // Shared with the test, which can still read the count after the frames holding the guards are
    // gone.
    std::shared_ptr<int> count;
    explicit Alive(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    // A copy would decrement the count without having incremented it.
    Alive(const Alive&) = delete;
    ~Alive() { --*count; }
};

// Raises *alive while its frame exists and sets *finished if the sleep runs to its end. A
// destroyed sleeper thus leaves the count at its old value and finished false.
Task<void> sleeper(std::shared_ptr<int> alive, std::int64_t ms, bool* finished) {
    Alive guard(alive);
    co_await sleepFor(ms);
    *finished = true;
}

TEST(Task, IsLazyAndDeliversItsResultToTheAwaiter) {
    ManualLoop loop;
    bool started = false;
    auto body = [&]() -> Task<int> {
        started = true;
        co_return 7;
    };
    Task<int> lazy = body();
    EXPECT_FALSE(started);

    std::vector<int> results;
    // Coroutine lambdas take what they use as parameters: the closure dies before they finish.
    spawn(loop, [](Task<int> first, std::vector<int>* out) -> Task<void> {
        out->push_back(co_await std::move(first));
        out->push_back(co_await answerAfter(100, 42));
    }(std::move(lazy), &results));
    // spawn() has already run the task up to the 100 ms sleep, so 7 is delivered without advancing
    // the clock.
    EXPECT_TRUE(started);
    EXPECT_EQ(results, (std::vector<int>{7}));
    loop.advance(99);
    EXPECT_EQ(results.size(), 1u);
    loop.advance(1);
    EXPECT_EQ(results, (std::vector<int>{7, 42}));
}

TEST(Task, ExceptionsReachTheAwaiterThroughNestedTasks) {
    ManualLoop loop;
    std::string caught;
    // Adds a level between the throw and the catch: the exception leaves failAfter, skips the + 1
    // and passes on to whoever awaits this task.
    auto middle = []() -> Task<int> { co_return co_await failAfter(5) + 1; };
    spawn(loop, [](Task<int> inner, std::string* out) -> Task<void> {
        try {
            co_await std::move(inner);
        } catch (const std::runtime_error& e) {
            *out = e.what();
        }
    }(middle(), &caught));
    loop.advance(5);
    EXPECT_EQ(caught, "broken");
}

TEST(Task, SpawnPrintsAnEscapedErrorInsteadOfThrowing) {
    ManualLoop loop;
    DebugPrintCapture capture;
    spawn(loop, failAfter(0));
    // Even a sleep of 0 ms suspends, so the throw happens once the loop runs and not inside
    // spawn().
    EXPECT_TRUE(capture.lines().empty());
    loop.runUntilIdle();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[Task] unhandled error: broken"}));
}

TEST(Task, SleepersWakeInDeadlineOrder) {
    ManualLoop loop;
    std::vector<int> order;
    // Spawned out of deadline order, with 10 twice to show that timers sharing a deadline both
    // fire.
    for (int ms : {30, 10, 20, 10}) {
        spawn(loop, [](std::vector<int>* out, int wait) -> Task<void> {
            co_await sleepFor(wait);
            out->push_back(wait);
        }(&order, ms));
    }
    loop.advance(30);
    EXPECT_EQ(order, (std::vector<int>{10, 10, 20, 30}));
}

TEST(Task, WithTimeoutPassesResultsAndErrorsThroughAndTimesOut) {
    struct Case {
        const char* name;
        std::int64_t workMs;
        bool fails;
        std::string expected;
    };
    // The limit is 100 ms: work of 50 ms beats it and 150 ms does not. In the last case the
    // failure would come at 150 ms, after the awaiter has already been given the timeout.
    const Case cases[] = {
        {"finishes in time", 50, false, "value 5"},
        {"finishes at once", 0, false, "value 5"},
        {"fails in time", 50, true, "error broken"},
        {"too slow", 150, false, "timeout timed out after 100 ms"},
        {"too slow and would fail", 150, true, "timeout timed out after 100 ms"},
    };
    for (const Case& c : cases) {
        ManualLoop loop;
        std::string outcome;
        auto work = [](std::int64_t ms, bool fails) -> Task<int> {
            // With 0 ms the work never suspends, which covers a task that is complete before the
            // timeout has anything to wait for.
            if (ms > 0) co_await sleepFor(ms);
            if (fails) throw std::runtime_error("broken");
            co_return 5;
        };
        spawn(loop, [](Task<int> slow, std::string* out) -> Task<void> {
            try {
                *out = "value " + std::to_string(co_await withTimeout(std::move(slow), 100));
            } catch (const TimeoutError& e) {
                *out = std::string("timeout ") + e.what();
            } catch (const std::runtime_error& e) {
                *out = std::string("error ") + e.what();
            }
        }(work(c.workMs, c.fails), &outcome));
        // Goes past both the limit and the longest work, so a late result would have had its
        // chance to overwrite the outcome.
        loop.advance(1000);
        EXPECT_EQ(outcome, c.expected) << c.name;
        EXPECT_EQ(loop.pendingCount(), 0u) << c.name << ": no timer may be left behind";
    }
}

TEST(Task, TimedOutTaskIsDestroyedAndItsTimerCancelled) {
    ManualLoop loop;
    auto alive = std::make_shared<int>(0);
    bool finished = false;
    bool timedOut = false;
    spawn(loop, [](Task<void> slow, bool* out) -> Task<void> {
        try {
            co_await withTimeout(std::move(slow), 100);
        } catch (const TimeoutError&) {
            *out = true;
        }
    }(sleeper(alive, 500, &finished), &timedOut));
    // The sleeper has started and waits for its 500 ms timer, with its guard alive.
    EXPECT_EQ(*alive, 1);
    loop.advance(100);
    EXPECT_TRUE(timedOut);
    // The frame is destroyed when the limit expires, not when its own sleep would have ended at
    // 500 ms.
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(loop.pendingCount(), 0u);
    loop.advance(1000);
    EXPECT_FALSE(finished);
}

TEST(Task, DestroyingASuspendedTaskCancelsItsTimerAndFreesItsFrames) {
    ManualLoop loop;
    auto alive = std::make_shared<int>(0);
    bool finished = false;
    {
        Task<void> outer = [](std::shared_ptr<int> a, bool* f) -> Task<void> {
            Alive guard(a);
            co_await sleeper(a, 100, f);
        }(alive, &finished);
        // The task is driven by hand here instead of through spawn(), so it needs a loop before it
        // is resumed; sleepFor fails in an unbound task.
        outer.bindLoop(loop);
        outer.handle().resume();  // runs up to the inner sleep
        // Two guards, one in the outer frame and one in the sleeper it awaits, but a single timer,
        // since only the sleeper sleeps. Leaving the block destroys outer and must release both
        // frames.
        EXPECT_EQ(*alive, 2);
        EXPECT_EQ(loop.pendingCount(), 1u);
    }
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(loop.pendingCount(), 0u);
    loop.advance(1000);
    EXPECT_FALSE(finished);
}

TEST(Task, SuspendedSpawnedTasksAreDestroyedWithTheLoop) {
    // The count and the flag are declared outside the block because the frames still use them
    // while the loop is being destroyed.
    auto alive = std::make_shared<int>(0);
    bool finished = false;
    {
        ManualLoop loop;
        spawn(loop, sleeper(alive, 100, &finished));
        spawn(loop, sleeper(alive, 200, &finished));
        loop.advance(50);
        EXPECT_EQ(*alive, 2);
    }
    EXPECT_EQ(*alive, 0);
    EXPECT_FALSE(finished);
}

TEST(Task, CurrentLoopIsTheSpawningLoop) {
    ManualLoop loop;
    EventLoop* seen = nullptr;
    auto inner = [](EventLoop** out) -> Task<void> { *out = &co_await currentLoop(); };
    // The task is awaited from another one, so the loop it sees must have been handed down from
    // the spawned task.
    spawn(loop, [](Task<void> t) -> Task<void> { co_await std::move(t); }(inner(&seen)));
    EXPECT_EQ(seen, &loop);
}

TEST(Task, SleepOutsideALoopIsAnErrorAtTheAwaiter) {
    ManualLoop loop;
    std::string caught;
    Task<void> unbound = []() -> Task<void> { co_await sleepFor(10); }();
    // Driven by a coroutine that is not bound to any loop.
    auto driver = [](Task<void> t, std::string* out) -> Task<void> {
        try {
            co_await std::move(t);
        } catch (const std::logic_error& e) {
            *out = e.what();
        }
    }(std::move(unbound), &caught);
    // Resumes the driver directly, with no spawn() and no bindLoop(). It runs to its end within
    // resume(): the sleep throws in the unbound task, and the error surfaces at the driver's
    // co_await.
    Task<void>::Awaiter start{driver.handle()};
    start.handle.resume();
    EXPECT_EQ(caught, "sleepFor outside a task bound to a loop");
}

}  // namespace
}  // namespace runtime
