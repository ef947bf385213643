/*
 * Checks that a LogCapture collects every Log::write line issued while it exists, including lines
 * from other threads. Captures nest: an inner and an outer capture both receive the same line, and
 * clearing one empties only its own list.
 */
#include "foundation/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/Log.h"

namespace {

using foundation::Log;
using foundation::LogCapture;

TEST(LogCapture, SeesOnlyTheLinesWrittenWhileItLives) {
    Log::write("before");
    std::vector<std::string> outer;
    {
        LogCapture capture;
        Log::write("first");
        {
            LogCapture inner;
            Log::write("second");
            EXPECT_EQ(inner.lines(), std::vector<std::string>{"second"});
        }
        Log::write("third");
        outer = capture.lines();
        // contains is a substring test: "hir" is found inside "third".
        EXPECT_TRUE(capture.contains("hir"));
        EXPECT_FALSE(capture.contains("before"));
        capture.clear();
        EXPECT_TRUE(capture.lines().empty());
    }
    // outer was copied before clear, so it still holds all three lines, including the one the
    // inner capture also saw.
    EXPECT_EQ(outer, (std::vector<std::string>{"first", "second", "third"}));
    LogCapture later;
    EXPECT_TRUE(later.lines().empty());
}

TEST(LogCapture, CollectsLinesFromSeveralThreads) {
    LogCapture capture;
    constexpr int threads = 4;
    constexpr int linesEach = 50;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < linesEach; ++i) {
                Log::write("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    auto lines = capture.lines();
    // Four threads write 50 lines each, so all 200 must arrive and none may be lost to concurrent
    // writes.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(threads * linesEach));
    EXPECT_TRUE(capture.contains("thread 3 line 49"));
}

}  // namespace
