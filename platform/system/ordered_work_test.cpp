// Work spread over the cores comes back in order, on the calling thread, and stops when asked.
#include "platform/system/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(OrderedWork, ResultsAreTakenInOrderOnTheCallingThread) {
    // Later items are made faster, so they are done first whenever two threads run.
    constexpr std::size_t count = 64;
    std::vector<std::atomic<int>> made(count);
    std::vector<std::size_t> taken;
    const std::thread::id caller = std::this_thread::get_id();
    bool onCaller = true;
    RunInOrder<std::size_t>(
        count,
        [&](std::size_t i) {
            std::this_thread::sleep_for(std::chrono::microseconds(20 * (count - i)));
            ++made[i];
            return i * 10;
        },
        [&](std::size_t i, std::size_t result) {
            onCaller = onCaller && std::this_thread::get_id() == caller;
            EXPECT_EQ(result, i * 10);
            taken.push_back(i);
        },
        [] { return false; });
    ASSERT_EQ(taken.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(taken[i], i);
        EXPECT_EQ(made[i].load(), 1);
    }
    EXPECT_TRUE(onCaller);
}

TEST(OrderedWork, StopsStartingWorkOnceAskedAndRaisesAnErrorInItsTurn) {
    std::atomic<std::size_t> made{0};
    std::size_t taken = 0;
    RunInOrder<int>(
        10000,
        [&](std::size_t) {
            ++made;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        },
        [&](std::size_t, int) { ++taken; },
        [&] { return taken == 3; });
    EXPECT_EQ(taken, 3u);
    // What ran when the stop came has ended, and the rest never starts.
    const std::size_t atReturn = made.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(made.load(), atReturn);
    EXPECT_LT(atReturn, 10000u);

    std::vector<std::size_t> before;
    EXPECT_THROW(RunInOrder<int>(
                     20,
                     [](std::size_t i) {
                         if (i == 5) throw std::runtime_error("bad file");
                         return 0;
                     },
                     [&](std::size_t i, int) { before.push_back(i); }, [] { return false; }),
                 std::runtime_error);
    EXPECT_EQ(before, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

// The threads that help stay for the next call: calls one after the other and two at once,
// small and large, each take every result in order.
TEST(OrderedWork, CallsInTurnAndAtOnceShareTheHelpingThreads) {
    const auto run = [](std::size_t count) {
        std::vector<std::size_t> taken;
        RunInOrder<std::size_t>(
            count, [](std::size_t i) { return i; }, [&](std::size_t, std::size_t result) { taken.push_back(result); },
            [] { return false; });
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (taken[i] != i) return false;
        return taken.size() == count;
    };
    std::atomic<int> failed{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 2; ++c)
        callers.emplace_back([&] {
            for (const std::size_t count : std::initializer_list<std::size_t>{0, 1, 2, 3, 50, 1, 200, 7})
                if (!run(count)) ++failed;
        });
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(failed.load(), 0);
}

}  // namespace
