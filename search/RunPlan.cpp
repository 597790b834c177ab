#include "RunPlan.h"

#include "DeviceKind.h"

#include <algorithm>
#include <sched.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Folders read ahead at once at most: enough to keep a device's queue full; the scan itself
// waits for one folder at a time.
constexpr int kMostScanHelpers = 8;

} // namespace

bool CRunPlan::ReadsInDiskOrder(std::uint64_t device) const {
    if (diskOrderEverywhere)
        return true;
    for (const auto& [known, spins] : devices)
        if (known == device)
            return spins;
    return IsRotationalDevice(device);
}

CRunPlan PlanRun(const std::vector<std::string>& searchPaths, int helperNice,
                 bool diskOrderEverywhere, int processors) {
    CRunPlan plan;
    plan.helperNice = helperNice;
    plan.diskOrderEverywhere = diskOrderEverywhere;
    std::vector<std::uint64_t> seen;
    for (const std::string& path : searchPaths) {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0 ||
            std::find(seen.begin(), seen.end(), st.st_dev) != seen.end())
            continue;
        seen.push_back(st.st_dev);
        plan.devices.emplace_back(st.st_dev, IsRotationalDevice(st.st_dev));
    }
    const bool spinning = std::any_of(plan.devices.begin(), plan.devices.end(),
                                      [](const auto& device) { return device.second; });
    // Every processor but the worker's, and one even on one processor: its reads overlap the
    // worker's reporting.
    const int perProcessor = std::max(1, processors - 1);
    plan.sizeHelpers = spinning ? 1 : perProcessor;
    // Reading folders ahead on one processor would only take turns with the scan itself.
    plan.scanHelpers = processors < 2 ? 0 : std::min(kMostScanHelpers, plan.sizeHelpers);
    plan.matchHelpers = perProcessor;
    return plan;
}

int ProcessorsForMachine() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int processors = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        processors = CPU_COUNT(&set);
    if (processors <= 0)
        processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, processors);
}
