#pragma once

#include "SearchFilters.h"

#include <ctime>
#include <string>
#include <vector>

// The search that found a list of records: when it started, its paths in order and its options.
// The json results begin with it, and it comes back with them when they are read.
struct CSearchHead {
    std::time_t started = 0;
    std::vector<std::string> paths;
    bool fast = false;
    bool includeEmpty = false;
    CSearchFilters filters;
};
