#pragma once

#include "ResultRecords.h"
#include "SearchHead.h"

#include <cstdint>

// The results of an earlier search, read back from a file, before the core takes them
// (CSearchCore::TakeResults): a file that turns out malformed halfway leaves the results shown
// as they were.
struct CLoadedResults {
    CResultRecords records;
    // Whether each record carries its files' identities as the search saw them (json does), so
    // that every action can re-check against them; tsv and csv carry none, and their records
    // can be listed only.
    bool identities = false;
    // What json results say of the search; tsv and csv say nothing of it.
    CSearchHead search;
    std::int64_t duplicates = 0;
    std::int64_t wastedBytes = 0;
    std::int64_t emptyFiles = 0;
    std::int64_t unaccessible = 0;
    std::int64_t files = 0;
    std::int64_t dirs = 0;
};
