// The time left of a pass, on a fake clock: the caller's seconds and bytes.
#include "TimeLeft.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

struct Tick {
    double time;
    std::int64_t done;
    std::optional<std::int64_t> left; // what the estimate must say then
};

struct TimeLeftCase {
    const char* name;
    std::int64_t total;
    std::vector<Tick> ticks;
};

void PrintTo(const TimeLeftCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeLeftTest : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(TimeLeftTest, FollowsTheRateOfTheLastSeconds) {
    CTimeLeft estimate;
    for (const Tick& tick : GetParam().ticks) {
        SCOPED_TRACE(tick.time);
        EXPECT_EQ(estimate.Update(tick.time, tick.done, GetParam().total), tick.left);
    }
}

constexpr std::int64_t kMB = 1 << 20;

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeLeftTest,
    ::testing::Values(
        // 10 MB/s of 1000 MB: nothing until 3 s of progress, then the rest at that rate.
        TimeLeftCase{"Steady",
                     1000 * kMB,
                     {{0, 0, {}},
                      {1, 10 * kMB, {}},
                      {2.9, 29 * kMB, {}},
                      {3, 30 * kMB, 97},
                      {5, 50 * kMB, 95},
                      {50, 500 * kMB, 50},
                      {100, 1000 * kMB, 0}}},
        // Bytes stop coming: the estimate grows as the rate over the window falls, and goes
        // once the window holds no progress at all.
        TimeLeftCase{"Stalling",
                     1000 * kMB,
                     {{0, 0, {}},
                      {10, 100 * kMB, 90},
                      {15, 100 * kMB, 135},
                      {19.5, 100 * kMB, 176},
                      {20, 100 * kMB, {}},
                      {30, 100 * kMB, {}},
                      {31, 110 * kMB, 979},
                      {34, 140 * kMB, 301}}},
        // From 1 MB/s to 10 MB/s: once the window holds only the new rate the estimate is
        // that rate's, not the run's average (which would still say about 160 s).
        TimeLeftCase{"SpeedingUp",
                     1000 * kMB,
                     {{0, 0, {}},
                      {10, 10 * kMB, 990},
                      {15, 60 * kMB, 235},
                      {20, 110 * kMB, 89},
                      {25, 160 * kMB, 84}}},
        // Done is more than was thought (a file grew since the size pass): nothing left.
        TimeLeftCase{"PastTheTotal", 10, {{0, 0, {}}, {4, 12, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
