#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How one run uses the machine, decided once before its scan: which devices its search paths
// lie on and whether they spin, and how many helper threads each pass has. A spinning disk
// wants one reader, or its head seeks between them; elsewhere every processor reads.
struct CRunPlan {
    // The devices the search paths lie on, each once, and whether it spins.
    std::vector<std::pair<std::uint64_t, bool>> devices;
    // Helpers that read folders ahead of the scan.
    int scanHelpers = 0;
    // Helpers that ask the files' status ahead of the size pass.
    int sizeHelpers = 0;
    // Matching's helpers, where no file lies on a spinning disk (there, one thread reads in
    // the order of the disk and matching has none).
    int matchHelpers = 0;
    // How many steps nicer than the worker the helpers run.
    int helperNice = 0;
    // Matching reads every device's files in their order on disk, spinning or not (measuring
    // and testing that on machines without a spinning disk).
    bool diskOrderEverywhere = false;

    // Whether matching reads this device's files in their order on disk.
    bool ReadsInDiskOrder(std::uint64_t device) const;
};

// The plan for a run over these search paths on this machine's processors. Each path's
// device is asked once, and each device's kind once.
CRunPlan PlanRun(const std::vector<std::string>& searchPaths, int helperNice,
                 bool diskOrderEverywhere, int processors);

// The processors this process may run on.
int ProcessorsForMachine();
