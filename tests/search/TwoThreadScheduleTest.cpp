#include "TwoThreadSchedule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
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

TEST(TwoThreadSchedule, NothingToDoIsFine) {
    CTwoThreadSchedule schedule(0, [](std::size_t, int) { return true; });
}

} // namespace
