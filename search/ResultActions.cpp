// Trash, hard link, clone and delete over result records. Every one re-checks both files of
// the pair first, so a duplicate changed since the search, or whose original has changed or
// gone, is never removed or replaced: that could lose the last copy of its content.
#include "ResultActions.h"

#include "FileReplace.h"
#include "PairCheck.h"
#include "SearchCore.h"
#include "StatusTexts.h"
#include "Trash.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kEmptyFileReason = "empty file";
constexpr const char* kNotDeletedReason = "could not be deleted";

std::int64_t SizeValue(const std::string& sizeText) {
    std::int64_t value = 0;
    std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), value);
    return value;
}

bool IsLive(const CSearchCore& core, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < core.m_saDupFiles.size() &&
           static_cast<std::size_t>(k) < core.m_dupIdentities.size() &&
           !core.m_saDupFiles[k].empty();
}

bool IsEmptyFileRecord(const CSearchCore& core, int k) {
    return !core.m_dupIdentities[k].hasOriginal;
}

CActionOutcome Outcome(CActionOutcome::Result result, std::string reason = {}) {
    return {result, std::move(reason)};
}

// Carries out the action on the re-checked files; false with the reason when refused.
bool Carry(CSearchCore& core, int k, ReclaimAction action, const CCheckedFile& original,
           const CCheckedFile& duplicate, std::string& reason) {
    const CSearchCore::CRecordIdentity& matched = core.m_dupIdentities[k];
    switch (action) {
    case ReclaimAction::Trash:
        return MoveToTrash(core.m_saDupFiles[k], reason);
    case ReclaimAction::HardLink:
        return ReplaceWithHardLink(original, matched.original, duplicate, matched.duplicate,
                                   reason);
    case ReclaimAction::Clone:
        return ReplaceWithClone(original, matched.original, duplicate, matched.duplicate, reason);
    case ReclaimAction::Delete:
        break;
    }
    // The window's own deletion, with its own re-check and its rule on read-only files; it
    // blanks the record itself.
    if (core.DeleteRecordFile(k, CSearchCore::DeleteTarget::Duplicate) != 0)
        return true;
    reason = kNotDeletedReason;
    return false;
}

} // namespace

bool ActionTakesEmptyFiles(ReclaimAction action) {
    return action == ReclaimAction::Trash || action == ReclaimAction::Delete;
}

CActionOutcome ActOnRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun) {
    using Result = CActionOutcome::Result;
    if (!IsLive(core, k))
        return Outcome(Result::Failed, kChangedReason);
    if (IsEmptyFileRecord(core, k) && !ActionTakesEmptyFiles(action))
        return Outcome(Result::PassedOver, kEmptyFileReason);
    CCheckedFile duplicate;
    CCheckedFile original;
    if (!RecheckRecord(core, k, duplicate, original))
        return Outcome(Result::Failed, kChangedReason);
    // Neither a link nor a clone can reach across file systems.
    if ((action == ReclaimAction::HardLink || action == ReclaimAction::Clone) &&
        core.m_dupIdentities[k].duplicate.device != core.m_dupIdentities[k].original.device)
        return Outcome(Result::Failed, kOtherFileSystemReason);
    // Every action takes the duplicate's name out of its folder or puts another there. Asked
    // first, a dry run can tell, the reason is the plain one, and GIO's failing trash path
    // (which leaks in 2.74) is not taken.
    if (::faccessat(duplicate.folder.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return Outcome(Result::Failed, std::strerror(errno));
    if (dryRun)
        return Outcome(Result::Done);
    std::string reason;
    if (!Carry(core, k, action, original, duplicate, reason))
        return Outcome(Result::Failed, std::move(reason));
    if (action != ReclaimAction::Delete) {
        core.m_nWastedBytes -= SizeValue(core.m_saDupSizes[k]);
        core.m_saDupFiles[k].clear();
        core.m_saDupOriginals[k].clear();
    }
    return Outcome(Result::Done);
}

CActionTally ActOnRecords(CSearchCore& core, const std::vector<int>& records,
                          ReclaimAction action) {
    CActionTally tally;
    for (std::size_t i = 0; i < records.size(); ++i) {
        switch (ActOnRecord(core, records[i], action).result) {
        case CActionOutcome::Result::Done:
            ++tally.done;
            tally.doneAt.push_back(static_cast<int>(i));
            break;
        case CActionOutcome::Result::Failed:
            ++tally.failed;
            break;
        case CActionOutcome::Result::PassedOver:
            break;
        }
    }
    tally.resultLine = ActionResultLine(action, tally.done, core.m_nWastedBytes, tally.failed);
    return tally;
}

std::string ActionResultLine(ReclaimAction action, std::int64_t done, std::int64_t wastedBytes,
                             std::int64_t failed) {
    switch (action) {
    case ReclaimAction::Trash:
        return StatusMovedToTrash(done, wastedBytes, failed);
    case ReclaimAction::HardLink:
        return StatusDuplicatesLinked(done, wastedBytes, failed);
    case ReclaimAction::Clone:
        return StatusDuplicatesCloned(done, wastedBytes, failed);
    case ReclaimAction::Delete:
        break;
    }
    return StatusDuplicatesDeleted(done, wastedBytes, failed);
}

CFreedSpace WhatActionFrees(const CSearchCore& core, const std::vector<int>& records,
                            ReclaimAction action) {
    CFreedSpace freed;
    for (int k : records) {
        if (!IsLive(core, k) || (IsEmptyFileRecord(core, k) && !ActionTakesEmptyFiles(action)))
            continue;
        ++freed.files;
        freed.bytes += SizeValue(core.m_saDupSizes[k]);
    }
    return freed;
}
