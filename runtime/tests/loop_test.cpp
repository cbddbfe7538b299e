#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "runtime/manual_loop.h"
#include "runtime/spawn.h"
#include "runtime/task.h"
#include "runtime/thread_loop.h"

namespace runtime {
namespace {

struct Recorder {
    ManualLoop* loop;
    std::vector<std::string> seen;
    std::function<void()> note(std::string name) {
        return [this, name] { seen.push_back(name + "@" + std::to_string(loop->nowMs())); };
    }
};

TEST(ManualLoop, RunsPostsAndTimersInDueOrderWithSameDeadlinesInStartOrder) {
    ManualLoop loop(1000);
    Recorder r{&loop, {}};
    loop.startTimer(20, r.note("t20a"));
    loop.startTimer(10, r.note("t10"));
    loop.post(r.note("post1"));
    loop.startTimer(20, r.note("t20b"));
    loop.startTimer(-5, r.note("negative"));
    loop.post(r.note("post2"));
    EXPECT_TRUE(r.seen.empty()) << "nothing runs before the test drives the loop";

    loop.advance(15);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"post1@1000", "negative@1000", "post2@1000", "t10@1010"}));
    EXPECT_EQ(loop.nowMs(), 1015);

    loop.advance(5);
    EXPECT_EQ(r.seen.back(), "t20b@1020");
    EXPECT_EQ(r.seen[r.seen.size() - 2], "t20a@1020");
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST(ManualLoop, WorkQueuedWhileRunningRunsInTheSameAdvanceWhenDue) {
    ManualLoop loop;
    Recorder r{&loop, {}};
    loop.post([&] {
        r.seen.push_back("outer");
        loop.post(r.note("inner-post"));
        loop.startTimer(30, r.note("inner-timer"));
        loop.startTimer(80, r.note("too-late"));
    });
    loop.advance(50);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"outer", "inner-post@0", "inner-timer@30"}));
    EXPECT_EQ(loop.nextDueMs(), 80);
}

TEST(ManualLoop, CancelledTimersNeverRunAndUnknownIdsAreIgnored) {
    ManualLoop loop;
    Recorder r{&loop, {}};
    TimerId keep = loop.startTimer(10, r.note("keep"));
    TimerId drop = loop.startTimer(10, r.note("drop"));
    TimerId selfCancel = 0;
    selfCancel = loop.startTimer(5, [&] { loop.cancelTimer(selfCancel); });
    loop.cancelTimer(drop);
    loop.cancelTimer(drop);
    loop.cancelTimer(987654);
    loop.advance(20);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"keep@10"}));
    loop.cancelTimer(keep);  // already fired
}

TEST(ManualLoop, RunUntilIdleRunsOnlyWhatIsDueNow) {
    ManualLoop loop;
    Recorder r{&loop, {}};
    loop.startTimer(1, r.note("later"));
    loop.post([&] { loop.post(r.note("chained")); });
    loop.runUntilIdle();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"chained@0"}));
    EXPECT_EQ(loop.nowMs(), 0);
    loop.runUntilEmpty();
    EXPECT_EQ(r.seen.back(), "later@1");
}

TEST(ManualLoop, PostIsSafeFromOtherThreads) {
    ManualLoop loop;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) loop.post([&] { ++ran; });
        });
    }
    for (auto& thread : threads) thread.join();
    loop.runUntilIdle();
    EXPECT_EQ(ran.load(), 2000);
}

TEST(ThreadLoop, ServesPostsFromOtherThreadsAndTimersUntilQuit) {
    ThreadLoop loop;
    std::vector<std::string> seen;
    std::thread poster([&] {
        loop.post([&] {
            seen.push_back("posted");
            const std::int64_t start = loop.nowMs();
            loop.startTimer(30, [&, start] {
                seen.push_back(loop.nowMs() - start >= 30 ? "timer-on-time" : "timer-early");
                loop.quit();
            });
            TimerId cancelled = loop.startTimer(10, [&] { seen.push_back("cancelled"); });
            loop.cancelTimer(cancelled);
        });
    });
    loop.run();
    poster.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"posted", "timer-on-time"}));
}

// The host's pattern: blocking work on a worker thread, its completion posted back to the loop
// where the awaiting task resumes.
TEST(ThreadLoop, TasksSleepOnTheRealClockAndResumeFromWorkerCompletions) {
    ThreadLoop loop;
    std::vector<std::string> seen;
    std::thread worker;
    struct Completion {
        ThreadLoop* loop;
        std::thread* worker;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) {
            *worker = std::thread([l = loop, h] { l->post([h] { h.resume(); }); });
        }
        void await_resume() const noexcept {}
    };
    spawn(loop, [](ThreadLoop* l, std::thread* w, std::vector<std::string>* out) -> Task<void> {
        const std::int64_t start = l->nowMs();
        co_await sleepFor(20);
        out->push_back(l->nowMs() - start >= 20 ? "slept" : "woke early");
        const auto loopThread = std::this_thread::get_id();
        co_await Completion{l, w};
        out->push_back(std::this_thread::get_id() == loopThread ? "resumed on loop" : "resumed elsewhere");
        l->quit();
    }(&loop, &worker, &seen));
    loop.run();
    worker.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"slept", "resumed on loop"}));
}

TEST(ThreadLoop, QuitBeforeRunReturnsAtOnceAndTheLoopCanRunAgain) {
    ThreadLoop loop;
    loop.quit();
    loop.run();
    bool ran = false;
    loop.post([&] {
        ran = true;
        loop.quit();
    });
    loop.run();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace runtime
