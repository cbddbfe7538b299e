/*
 * Runs real Win32 message loops on the test thread and checks what run() serves and when it
 * returns. Callbacks queued beforehand execute inside run(), which blocks until quit(), so a test
 * has to arrange its own quit or it would hang.
 */
#include "runtime/message_loop_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace runtime {
namespace {

TEST(MessageLoop, ServesPostedWorkAndTimersInOrderFromAnyThread) {
    MessageLoop loop;
    std::vector<std::string> order;
    std::thread other([&] { loop.post([&] { order.push_back("from another thread"); }); });
    // Joining before the next post makes the order certain: the other thread's callback is already
    // queued when "posted" is added.
    other.join();
    loop.post([&] { order.push_back("posted"); });
    loop.startTimer(60, [&] { order.push_back("timer 60"); });
    loop.startTimer(20, [&] { order.push_back("timer 20"); });
    const TimerId cancelled = loop.startTimer(30, [&] { order.push_back("cancelled"); });
    loop.cancelTimer(cancelled);
    loop.startTimer(100, [&] { loop.quit(); });
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(order, (std::vector<std::string>{"from another thread", "posted", "timer 20", "timer 60"}));
    EXPECT_GE(loop.nowMs(), 100);
}

TEST(MessageLoop, KeepsServingInsideAModalLoopThatPumpsMessages) {
    MessageLoop loop;
    bool ranInside = false;
    loop.post([&] {
        // A menu or dialog runs its own message loop; our timers must still fire in it.
        loop.startTimer(20, [&] {
            ranInside = true;
            // Ends the nested loop: GetMessageW returns 0 once it takes the quit message. That
            // message is used up there, so the outer run() still needs the loop.quit() that
            // follows.
            PostQuitMessage(0);
        });
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        loop.quit();
    });
    ASSERT_TRUE(loop.run());
    EXPECT_TRUE(ranInside);
}

TEST(MessageLoop, AQuitBeforeRunReturnsAtOnceAndOnlyOnce) {
    MessageLoop loop;
    loop.quit();
    ASSERT_TRUE(loop.run());
    bool later = false;
    loop.startTimer(30, [&] {
        later = true;
        loop.quit();
    });
    ASSERT_TRUE(loop.run());  // the earlier request does not end this run early
    EXPECT_TRUE(later);
}

}  // namespace
}  // namespace runtime
