// Placement workers ask the bracket hub from several threads at once, the first of them while the hub
// still has to scan its folder. Built on its own so a ThreadSanitizer build needs nothing else.
#include "related_projects/brackethub/BracketHub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(HubThreadTest, EightThreadsAskAvailabilityAndDistanceAtOnce)
{
    constexpr int kThreads = 8;
    std::atomic<bool> go { false };
    std::vector<int> available(kThreads, 0);
    std::vector<double> distances(kThreads, 0.0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int round = 0; round < 200; ++round)
                for (int tooth = 0; tooth < 32; ++tooth) {
                    available[static_cast<std::size_t>(t)] += IsBracketAvalible(108, tooth, 0) ? 1 : 0;
                    distances[static_cast<std::size_t>(t)] += GetDistansToEdge(108, tooth, 0);
                }
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    double perRound = 0;
    for (int tooth = 0; tooth < 32; ++tooth)
        perRound += GetDistansToEdge(108, tooth, 0);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(available[static_cast<std::size_t>(t)], 200 * 28);
        EXPECT_DOUBLE_EQ(distances[static_cast<std::size_t>(t)], 200 * perRound);
    }
    EXPECT_GT(perRound, 2.0 * 32);
}

} // namespace
