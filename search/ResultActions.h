#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSearchCore;
struct CCheckedFile;
struct CRecordView;

// The ways a listed duplicate can free its space. Each acts on the duplicate (or empty file)
// of a record only after the re-check of both files of its pair; the original is never
// touched.
enum class ReclaimAction {
    Trash,    // moved to the freedesktop.org trash
    HardLink, // replaced by a hard link to its original
    Clone,    // replaced by a copy-on-write clone of its original
    Delete,   // unlinked, as the window's Delete command does
};

// What each front end needs of an action, in one place: a new action is a row of the table.
struct CActionKind {
    ReclaimAction action;
    // The command line's option without its "--", and the action's name in json.
    std::string_view name;
    // The text listing's words for a record done and one a dry run would do: "trashed: PATH".
    std::string_view done;
    std::string_view would;
    // An empty file has no original to link or clone: those actions pass over it.
    bool takesEmptyFiles;
    // A link or a clone cannot reach across file systems.
    bool withinFileSystem;
    // The act on the re-checked pair of record k; false with the reason when refused.
    bool (*act)(CSearchCore& core, const CRecordView& record, int k, const CCheckedFile& original,
                const CCheckedFile& duplicate, std::string& reason);
    // The result line: the records done, the wasted space left, the records that failed.
    std::string (*resultLine)(std::int64_t done, std::int64_t wastedBytes, std::int64_t failed);
};

std::span<const CActionKind> ActionKinds();
const CActionKind& KindOf(ReclaimAction action);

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

// What acting on these records would free: the files it takes part on and their bytes.
struct CFreedSpace {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
};
CFreedSpace WhatActionFrees(const CSearchCore& core, const std::vector<int>& records,
                            ReclaimAction action);
