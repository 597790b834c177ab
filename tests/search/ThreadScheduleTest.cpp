#include "ThreadSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kNotSeen = -100;

// The same work with one helper, as on a single processor, and with many.
class ThreadScheduleHelpers : public ::testing::TestWithParam<int> {};

TEST_P(ThreadScheduleHelpers, DoesEveryItemOnceAndShowsItsResult) {
    const int helpers = GetParam();
    constexpr std::size_t kCount = 2000;
    std::vector<int> result(kCount, 0);
    std::vector<std::atomic<int>> times(kCount);
    {
        CThreadSchedule schedule(kCount, helpers, [&](std::size_t item, int) {
            result[item] = static_cast<int>(item) * 3;
            times[item].fetch_add(1);
            return true;
        });
        for (std::size_t item = 0; item < kCount; ++item) {
            ASSERT_TRUE(schedule.WaitForItem(item));
            EXPECT_EQ(result[item], static_cast<int>(item) * 3);
        }
    }
    for (const auto& t : times)
        EXPECT_EQ(t.load(), 1);
}

// Helpers run the given steps nicer than the caller, whose own priority stays as it was.
TEST(ThreadSchedule, HelpersRunNicerThanTheCaller) {
    const auto niceOfThisThread = [] {
        return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    };
    const int base = niceOfThisThread();
    constexpr int kNicer = 3;
    std::vector<std::atomic<int>> seen(3);
    for (auto& s : seen)
        s.store(kNotSeen);
    {
        CThreadSchedule schedule(
            100, 2,
            [&](std::size_t, int thread) {
                seen[static_cast<std::size_t>(thread)].store(niceOfThisThread());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return true;
            },
            kNicer);
        ASSERT_TRUE(schedule.WaitForItem(99));
    }
    EXPECT_EQ(seen[0].load(), base);
    EXPECT_EQ(niceOfThisThread(), base);
    int helpersSeen = 0;
    for (std::size_t t = 1; t < seen.size(); ++t)
        if (seen[t].load() != kNotSeen) {
            ++helpersSeen;
            EXPECT_EQ(seen[t].load(), std::min(base + kNicer, 19)) << "helper " << t;
        }
    EXPECT_GT(helpersSeen, 0);
}

TEST(ThreadSchedule, AnItemThatStoppedIsNotDone) {
    CThreadSchedule schedule(10, 1, [](std::size_t item, int) { return item != 4; });
    EXPECT_TRUE(schedule.WaitForItem(3));
    EXPECT_FALSE(schedule.WaitForItem(4));
}

// A failure on a helper is not lost: the caller does the item again itself.
TEST_P(ThreadScheduleHelpers, ItemsTheHelpersFailAreDoneByTheCaller) {
    const int helpers = GetParam();
    constexpr std::size_t kCount = 200;
    std::vector<int> doneBy(kCount, -1);
    CThreadSchedule schedule(kCount, helpers, [&](std::size_t item, int thread) {
        if (thread != 0)
            throw std::runtime_error("helper out of memory");
        doneBy[item] = thread;
        return true;
    });
    for (std::size_t item = 0; item < kCount; ++item) {
        ASSERT_TRUE(schedule.WaitForItem(item));
        EXPECT_EQ(doneBy[item], 0);
    }
}

// The caller's failure leaves the run, and a helper item that waits for the failed one does it
// itself rather than waiting forever. Either thread may take item 0 first; each round checks
// what became of the run it got, and some rounds must be the caller's failure.
TEST(ThreadSchedule, ACallersFailureDoesNotHangTheHelper) {
    // Which thread takes item 0 first is the scheduler's race: rounds go on until the caller
    // has taken it first a few times, so that a loaded machine cannot leave the failure untried.
    constexpr int kMostRounds = 2000;
    constexpr int kCallerFirstWanted = 3;
    int callerFailed = 0;
    for (int round = 0; round < kMostRounds && callerFailed < kCallerFirstWanted; ++round) {
        SCOPED_TRACE(round);
        std::atomic<CThreadSchedule*> self{nullptr};
        std::atomic<int> firstOnItem0{-1};  // the thread that took item 0 first
        std::atomic<int> redoneOnHelper{0}; // times the helper did item 0 after the failure
        std::atomic<int> helperItem1{-1};   // what the helper's item 1 returned, once it did
        auto schedule = std::make_unique<CThreadSchedule>(2, 1, [&](std::size_t item, int thread) {
            if (item == 0) {
                int none = -1;
                if (!firstOnItem0.compare_exchange_strong(none, thread) && thread == 1)
                    redoneOnHelper.fetch_add(1);
                if (thread == 0)
                    throw std::runtime_error("caller out of memory");
                return true;
            }
            if (thread == 1) {
                while (!self.load())
                    std::this_thread::yield();
                const bool done = self.load()->WaitForEarlierItem(0, 1);
                helperItem1.store(done ? 1 : 0);
                return done;
            }
            return true;
        });
        self.store(schedule.get());
        bool threw = false;
        bool got = false;
        try {
            got = schedule->WaitForItem(1);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        if (firstOnItem0.load() == 0) {
            ++callerFailed;
            if (!threw) {
                ADD_FAILURE() << "the caller's failure did not reach it";
                continue;
            }
            // The caller has left, so the helper has item 1: it does item 0 again itself, and
            // then item 1.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (helperItem1.load() < 0 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            if (helperItem1.load() < 0) {
                ADD_FAILURE() << "the helper still waits for the item the caller failed";
                schedule.release(); // its helper would hold up the end of the test forever
                return;
            }
            EXPECT_EQ(helperItem1.load(), 1);
            EXPECT_EQ(redoneOnHelper.load(), 1);
        } else {
            EXPECT_FALSE(threw);
            EXPECT_TRUE(got);
        }
        schedule.reset();
    }
    EXPECT_GT(callerFailed, 0) << "the helper took item 0 first in every round";
}

INSTANTIATE_TEST_SUITE_P(Helpers, ThreadScheduleHelpers, ::testing::Values(1, 3, 8));

TEST(ThreadSchedule, NothingToDoIsFine) {
    CThreadSchedule schedule(0, 4, [](std::size_t, int) { return true; });
}

} // namespace
