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
// itself rather than waiting forever, so the schedule still ends (a hang fails by time-out).
TEST(ThreadSchedule, ACallersFailureDoesNotHangTheHelper) {
    std::atomic<CThreadSchedule*> self{nullptr};
    for (int round = 0; round < 50; ++round) {
        self.store(nullptr);
        auto schedule = std::make_unique<CThreadSchedule>(2, 1, [&](std::size_t item, int thread) {
            if (item == 0 && thread == 0)
                throw std::runtime_error("caller out of memory");
            if (item == 1 && thread == 1) {
                while (!self.load())
                    std::this_thread::yield();
                return self.load()->WaitForEarlierItem(0, 1);
            }
            return true;
        });
        self.store(schedule.get());
        // Either thread may take item 0 first: the wait then ends with the failure or the item.
        try {
            schedule->WaitForItem(1);
        } catch (const std::runtime_error&) {
        }
        schedule.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Helpers, ThreadScheduleHelpers, ::testing::Values(1, 3, 8));

TEST(ThreadSchedule, NothingToDoIsFine) {
    CThreadSchedule schedule(0, 4, [](std::size_t, int) { return true; });
}

} // namespace
