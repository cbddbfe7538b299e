#include "runtime/debug_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace runtime {
namespace {

TEST(DebugPrint, CaptureSeesWholeLinesFromManyThreadsAndRestoresTheSink) {
    std::vector<std::string> outer;
    DebugPrintSink before = setDebugPrintSink([&](std::string_view line) { outer.emplace_back(line); });
    {
        DebugPrintCapture capture;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 200; ++i)
                    debugPrint("[T" + std::to_string(t) + "] line " + std::to_string(i));
            });
        }
        for (auto& thread : threads) thread.join();
        std::vector<std::string> lines = capture.lines();
        ASSERT_EQ(lines.size(), 800u);
        for (int t = 0; t < 4; ++t) {
            // Each thread's lines arrive whole and in its own order.
            std::vector<std::string> mine;
            const std::string tag = "[T" + std::to_string(t) + "] ";
            std::copy_if(lines.begin(), lines.end(), std::back_inserter(mine),
                         [&](const std::string& l) { return l.rfind(tag, 0) == 0; });
            ASSERT_EQ(mine.size(), 200u);
            for (int i = 0; i < 200; ++i) EXPECT_EQ(mine[i], tag + "line " + std::to_string(i));
        }
        EXPECT_TRUE(outer.empty());
    }
    debugPrint("[Settings] after capture");
    EXPECT_EQ(outer, (std::vector<std::string>{"[Settings] after capture"}));
    setDebugPrintSink(std::move(before));
}

TEST(DebugPrint, ASinkMayPrintItself) {
    std::vector<std::string> seen;
    DebugPrintSink before = setDebugPrintSink([&](std::string_view line) {
        seen.emplace_back(line);
        if (line == "[A] first") debugPrint("[A] nested");
    });
    debugPrint("[A] first");
    setDebugPrintSink(std::move(before));
    EXPECT_EQ(seen, (std::vector<std::string>{"[A] first", "[A] nested"}));
}

}  // namespace
}  // namespace runtime
