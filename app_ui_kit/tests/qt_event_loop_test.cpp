/*
 * Checks that QtEventLoop runs posts and timers in a fixed order, carries work from other threads
 * to the Qt thread, and drops what is pending when it is destroyed. The tests share one
 * QCoreApplication and run Qt's loop through runUntilQuit(), which a callback ends with quit().
 */
#include "app_ui_kit/qt_event_loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <thread>
#include <vector>

#include "runtime/spawn.h"
#include "runtime/task.h"

namespace vantor::ui {
namespace {

class QtEventLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "qt_event_loop_test";
        static char* argv[] = {name, nullptr};
        // Qt keeps references to argc and argv, hence the statics, and allows one application
        // object per process, so it is created once and left in place.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // Runs Qt's loop until `quit` is called or a generous limit passes.
    void runUntilQuit() {
        QTimer guard;
        guard.setSingleShot(true);
        // Exit code 1 tells the time limit apart from quit(), so a hang fails the assertion below.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        ASSERT_EQ(QCoreApplication::exec(), 0) << "the loop never finished";
    }
    static void quit() { QCoreApplication::exit(0); }
};

TEST_F(QtEventLoopTest, PostsAndTimersRunInTheRuntimeLoopsOrder) {
    QtEventLoop loop;
    std::vector<std::string> ran;
    loop.startTimer(40, [&] {
        ran.push_back("timer 40");
        quit();
    });
    loop.startTimer(10, [&] { ran.push_back("timer 10"); });
    const auto cancelled = loop.startTimer(20, [&] { ran.push_back("cancelled"); });
    loop.cancelTimer(cancelled);
    loop.post([&] {
        ran.push_back("post 1");
        loop.post([&] { ran.push_back("post from post"); });
    });
    loop.post([&] { ran.push_back("post 2"); });
    // A negative delay counts as due at once: it runs after the posts already queued, but before
    // the one that post 1 adds while running.
    loop.startTimer(-5, [&] { ran.push_back("negative delay"); });
    runUntilQuit();
    EXPECT_EQ(ran, (std::vector<std::string>{"post 1", "post 2", "negative delay", "post from post",
                                             "timer 10", "timer 40"}));
}

TEST_F(QtEventLoopTest, WorkFromOtherThreadsRunsOnTheQtThreadInOrder) {
    QtEventLoop loop;
    const auto qtThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnQtThread = true;
    std::thread poster([&] {
        // More than one turn's worth, so the loop must come back for the rest.
        for (int i = 0; i < 1000; ++i)
            loop.post([&, i] {
                allOnQtThread = allOnQtThread && std::this_thread::get_id() == qtThread;
                ran.push_back(i);
            });
        // Started after the last post, so the size check below shows whether an earlier post was
        // left behind.
        loop.startTimer(5, [] { quit(); });
    });
    runUntilQuit();
    poster.join();
    ASSERT_EQ(ran.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ran[i], i);
    EXPECT_TRUE(allOnQtThread);
}

runtime::Task<void> sleepForever(runtime::EventLoop& loop, bool& destroyed) {
    struct Flag {
        bool& flag;
        ~Flag() { flag = true; }
    } flag{destroyed};
    // Far longer than the test runs, so the frame has to go through the loop's destruction and not
    // by finishing.
    co_await runtime::sleepFor(loop, 60000);
}

TEST_F(QtEventLoopTest, SuspendedTasksAndPendingTimersDieWithTheLoop) {
    bool destroyed = false;
    {
        QtEventLoop loop;
        runtime::spawn(loop, sleepForever(loop, destroyed));
        loop.post([] {});
    }
    // Flag is built inside the task's body, so this can hold only if the task had started before
    // the loop died.
    EXPECT_TRUE(destroyed);
    // Nothing of the destroyed loop may run later.
    QTimer::singleShot(20, [] { quit(); });
    runUntilQuit();
}

}  // namespace
}  // namespace vantor::ui
