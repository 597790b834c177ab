#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSearchCore;

// The ways a listed duplicate can free its space. Each acts on the duplicate (or empty file)
// of a record only after the re-check of both files of its pair; the original is never
// touched.
enum class ReclaimAction {
    Trash,    // moved to the freedesktop.org trash
    HardLink, // replaced by a hard link to its original
    Clone,    // replaced by a copy-on-write clone of its original
    Delete,   // unlinked, as the window's Delete command does
};

// An empty file has no original to link or clone: those actions pass over it.
bool ActionTakesEmptyFiles(ReclaimAction action);

struct CActionOutcome {
    enum class Result { Done, Failed, PassedOver };
    Result result = Result::Failed;
    std::string reason; // why it failed or was passed over
};

// Acts on record k. Done: the record is blanked and the wasted space lowered by its size, as a
// deletion does. A dry run does the re-check and changes nothing; Done then means "would be
// done".
CActionOutcome ActOnRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun = false);

struct CActionTally {
    std::int64_t done = 0;
    std::int64_t failed = 0;
    // Positions, within the records handed in, of the records done.
    std::vector<int> doneAt;
    std::string resultLine;
};
// Acts on the given records in order; the tally and the action's result line.
CActionTally ActOnRecords(CSearchCore& core, const std::vector<int>& records, ReclaimAction action);

// The result line of an action with the counts given and the core's wasted space.
std::string ActionResultLine(ReclaimAction action, std::int64_t done, std::int64_t wastedBytes,
                             std::int64_t failed);

// What acting on these records would free: the files it takes part on and their bytes.
struct CFreedSpace {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
};
CFreedSpace WhatActionFrees(const CSearchCore& core, const std::vector<int>& records,
                            ReclaimAction action);
