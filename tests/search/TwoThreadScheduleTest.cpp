#include "TwoThreadSchedule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(TwoThreadSchedule, DoesEveryItemOnceAndShowsItsResult) {
    constexpr std::size_t kCount = 2000;
    std::vector<int> result(kCount, 0);
    std::vector<std::atomic<int>> times(kCount);
    {
        CTwoThreadSchedule schedule(kCount, [&](std::size_t item, int) {
            result[item] = static_cast<int>(item) * 3;
            times[item].fetch_add(1);
            return true;
        });
        for (std::size_t item = 0; item < kCount; ++item) {
            ASSERT_TRUE(schedule.Wait(item));
            EXPECT_EQ(result[item], static_cast<int>(item) * 3);
        }
    }
    for (const auto& t : times)
        EXPECT_EQ(t.load(), 1);
}

TEST(TwoThreadSchedule, AnItemThatStoppedIsNotDone) {
    CTwoThreadSchedule schedule(10, [](std::size_t item, int) { return item != 4; });
    EXPECT_TRUE(schedule.Wait(3));
    EXPECT_FALSE(schedule.Wait(4));
}

// A failure on the helper is not lost: the caller does the item again itself.
TEST(TwoThreadSchedule, ItemsTheHelperFailsAreDoneByTheCaller) {
    constexpr std::size_t kCount = 200;
    std::vector<int> doneBy(kCount, -1);
    CTwoThreadSchedule schedule(kCount, [&](std::size_t item, int thread) {
        if (thread == 1)
            throw std::runtime_error("helper out of memory");
        doneBy[item] = thread;
        return true;
    });
    for (std::size_t item = 0; item < kCount; ++item) {
        ASSERT_TRUE(schedule.Wait(item));
        EXPECT_EQ(doneBy[item], 0);
    }
}

// The caller's failure leaves the run, and a helper item that waits for the failed one does it
// itself rather than waiting forever, so the schedule still ends (a hang fails by time-out).
TEST(TwoThreadSchedule, ACallersFailureDoesNotHangTheHelper) {
    std::atomic<CTwoThreadSchedule*> self{nullptr};
    for (int round = 0; round < 50; ++round) {
        self.store(nullptr);
        auto schedule = std::make_unique<CTwoThreadSchedule>(2, [&](std::size_t item, int thread) {
            if (item == 0 && thread == 0)
                throw std::runtime_error("caller out of memory");
            if (item == 1 && thread == 1) {
                while (!self.load())
                    std::this_thread::yield();
                return self.load()->Await(0, 1);
            }
            return true;
        });
        self.store(schedule.get());
        // Either thread may take item 0 first: the wait then ends with the failure or the item.
        try {
            schedule->Wait(1);
        } catch (const std::runtime_error&) {
        }
        schedule.reset();
    }
}

TEST(TwoThreadSchedule, NothingToDoIsFine) {
    CTwoThreadSchedule schedule(0, [](std::size_t, int) { return true; });
}

} // namespace
