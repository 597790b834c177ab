#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// What a search leaves out besides what it never lists (links, devices, unreadable entries).
// The defaults leave nothing out, so a search with none of them set lists exactly what the
// plain search lists.
struct CSearchFilters {
    // Shell globs matched, byte by byte, against the name of each entry the scan finds: a
    // matching folder is not entered, a matching file is not listed.
    std::vector<std::string> excludePatterns;
    // Regular files outside these sizes, both inclusive, are not listed.
    std::int64_t minSize = 0;
    std::int64_t maxSize = std::numeric_limits<std::int64_t>::max();
    // A folder on another file system than its search path's (a mount point below it) is not
    // entered, as an excluded one is not: the search stays on each search path's disk.
    bool oneFileSystem = false;

    bool LimitsSizes() const {
        return minSize > 0 || maxSize < std::numeric_limits<std::int64_t>::max();
    }
    bool IsEmpty() const { return excludePatterns.empty() && !LimitsSizes() && !oneFileSystem; }
};
