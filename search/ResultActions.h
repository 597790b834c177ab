#pragma once

#include "FileStatus.h"
#include "ResultRecords.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSearchCore;
struct CCheckedFile;

// The ways a listed duplicate can free its space. Each acts on the duplicate (or empty file)
// of a record only after the re-check of both files of its pair; the original is never
// touched.
enum class ReclaimAction {
    Trash,    // moved to the freedesktop.org trash
    HardLink, // replaced by a hard link to its original
    Clone,    // replaced by a copy-on-write clone of its original
    Delete,   // unlinked, as the window's Delete command does
};

// Freeing one copy: the copy, the copy it is checked against and links or clones to (none for
// an empty file, which has no original), and the record whose row goes when it is freed.
struct CFreeAct {
    CMatchedFile copy;
    std::optional<CMatchedFile> keeper;
    int freesRecord = -1;
    // Freeing a group's original for a keeper among its duplicates: the group's records name
    // the keeper as their original from then on, so the pair list shows what is still there.
    std::vector<int> renamesOriginal;
};

// Record k's act in the pair list: its duplicate, checked against its original; none for an
// index outside the records or a record no longer listed.
std::optional<CFreeAct> RecordAct(const CSearchCore& core, int k);

// A copy and its keeper, both just found unchanged, reached through the folders the check
// opened.
struct CCheckedPair {
    const CSearchCore& core;
    const CMatchedFile& copy;
    const CCheckedFile& copyAt;
    const CMatchedFile* keeper;
    const CCheckedFile* keeperAt;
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
    // The keeper's change time moves with the act (a link to it made, or a temporary one
    // removed), even when it fails.
    bool touchesKeeper;
    // The act on the re-checked pair; false with the reason when refused.
    bool (*act)(const CCheckedPair& pair, std::string& reason);
    // The status line while it runs: "Trashing File 3 of 10".
    std::string (*progressLine)(std::int64_t number, std::int64_t total);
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

// Frees a copy after the re-check of it and its keeper, unless it lies in a protected folder.
// Done: the act's record is blanked and the wasted space lowered by its size, as a deletion
// does. A dry run does the re-check and changes nothing; Done then means "would be done".
// Where the act moved the keeper's change time, the keeper's record takes the new one, and so
// does `keeperCtimeNs` for the caller's later acts against the same keeper.
CActionOutcome ActOnCopy(CSearchCore& core, const CFreeAct& act, ReclaimAction action,
                         bool dryRun = false, std::int64_t* keeperCtimeNs = nullptr);
// After acts[i] moved its keeper's change time to `keeperCtimeNs` (not 0), the later acts
// against the same keeper check it against the new time.
void PassOnKeeperCtime(std::span<CFreeAct> acts, std::size_t i, std::int64_t keeperCtimeNs);
// The pair list's act on record k.
CActionOutcome ActOnRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun = false);

// What acting on these records would free: the files it takes part on and their bytes.
struct CFreedSpace {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
};
CFreedSpace WhatActionFrees(const CSearchCore& core, const std::vector<int>& records,
                            ReclaimAction action);
