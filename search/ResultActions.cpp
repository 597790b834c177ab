// Trash, hard link, clone and delete over result records. Every one re-checks both files of
// the pair first, so a duplicate changed since the search, or whose original has changed or
// gone, is never removed or replaced: that could lose the last copy of its content.
#include "ResultActions.h"

#include "FileReplace.h"
#include "PairCheck.h"
#include "RecordSize.h"
#include "SearchCore.h"
#include "StatusTexts.h"
#include "Trash.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kEmptyFileReason = "empty file";
constexpr const char* kNotDeletedReason = "could not be deleted";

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

// Linking to the original, and removing a temporary link to it, changes its ctime: that change
// is ours, not the user's, so the records of that original take the new ctime, or every later
// action on them would find the original changed. Only while the original is otherwise still
// the file matched. A matched original's records come one after another (they are recorded in
// its turn), so the neighbours of record k are all there is to look at.
void AdoptOwnLinkChange(CSearchCore& core, int k, const CCheckedFile& original) {
    struct stat st {};
    if (::fstatat(original.folder.Get(), original.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const FileStatus matched = core.m_dupIdentities[k].original;
    if (st.st_dev != matched.device || st.st_ino != matched.inode || st.st_size != matched.size ||
        Nanoseconds(st.st_mtim) != matched.mtimeNs)
        return;
    const auto same = [&](std::size_t r) {
        const CSearchCore::CRecordIdentity& id = core.m_dupIdentities[r];
        return id.hasOriginal && id.original.device == matched.device &&
               id.original.inode == matched.inode;
    };
    std::size_t first = static_cast<std::size_t>(k);
    while (first > 0 && same(first - 1))
        --first;
    for (std::size_t r = first; r < core.m_dupIdentities.size() && same(r); ++r)
        core.m_dupIdentities[r].original.ctimeNs = Nanoseconds(st.st_ctim);
}

// Carries out the action on the re-checked files; false with the reason when refused.
bool Carry(CSearchCore& core, int k, ReclaimAction action, const CCheckedFile& original,
           const CCheckedFile& duplicate, std::string& reason) {
    const CSearchCore::CRecordIdentity& matched = core.m_dupIdentities[k];
    switch (action) {
    case ReclaimAction::Trash:
        // A folder on the listed path swapped since the check: the path the user sees no
        // longer leads to the file checked, which is refused as the check itself refuses it.
        if (!PathStillLeadsTo(core, core.m_saDupFiles[k], duplicate)) {
            reason = kChangedReason;
            return false;
        }
        return MoveToTrash(duplicate, matched.duplicate, core.m_saDupFiles[k], reason);
    case ReclaimAction::HardLink: {
        const bool done =
            ReplaceWithHardLink(original, matched.original, duplicate, matched.duplicate, reason);
        AdoptOwnLinkChange(core, k, original);
        return done;
    }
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
    // first, a dry run can tell, and the reason is the plain one.
    if (::faccessat(duplicate.folder.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return Outcome(Result::Failed, std::strerror(errno));
    if (dryRun)
        return Outcome(Result::Done);
    std::string reason;
    if (!Carry(core, k, action, original, duplicate, reason))
        return Outcome(Result::Failed, std::move(reason));
    if (action != ReclaimAction::Delete) {
        core.m_nWastedBytes -= RecordSizeValue(core.m_saDupSizes[k]);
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
        freed.bytes += RecordSizeValue(core.m_saDupSizes[k]);
    }
    return freed;
}
