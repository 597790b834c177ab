#include "RunPlan.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Where no search path spins: every processor but the worker's reads, even one on one
// processor, and reading folders ahead needs a second processor and is capped.
TEST(RunPlan, HelpersFollowTheProcessors) {
    const TempDir dir;
    const struct {
        int processors, scan, size, match;
    } cases[] = {{1, 0, 1, 1}, {2, 1, 1, 1}, {4, 3, 3, 3}, {16, 8, 15, 15}};
    for (const auto& c : cases) {
        const CRunPlan plan = PlanRun({dir.Path()}, 0, false, c.processors);
        ASSERT_FALSE(plan.ReadsInDiskOrder(plan.devices.at(0).first))
            << "the temp folder lies on a spinning disk";
        EXPECT_EQ(plan.scanHelpers, c.scan) << c.processors;
        EXPECT_EQ(plan.sizeHelpers, c.size) << c.processors;
        EXPECT_EQ(plan.matchHelpers, c.match) << c.processors;
    }
}

// Each device is asked once however many search paths lie on it; a path that has gone is
// passed over.
TEST(RunPlan, AsksEachDeviceOnce) {
    const TempDir dir;
    const std::string a = dir.MakeDir("a"), b = dir.MakeDir("b");
    const CRunPlan plan = PlanRun({a, b, dir / "gone", a}, 5, false, 2);
    struct stat st;
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    ASSERT_EQ(plan.devices.size(), 1u);
    EXPECT_EQ(plan.devices[0].first, st.st_dev);
    EXPECT_EQ(plan.helperNice, 5);
    EXPECT_TRUE(PlanRun({}, 0, false, 2).devices.empty());
}

TEST(RunPlan, DiskOrderEverywhereTakesEveryDevice) {
    const TempDir dir;
    const CRunPlan plan = PlanRun({dir.Path()}, 0, true, 4);
    EXPECT_TRUE(plan.ReadsInDiskOrder(plan.devices.at(0).first));
    EXPECT_TRUE(plan.ReadsInDiskOrder(12345));
    // The helper counts are the machine's; matching leaves them out where it reads in order.
    EXPECT_EQ(plan.matchHelpers, 3);
}

} // namespace
