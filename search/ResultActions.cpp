// Trash, hard link, clone and delete over result records. Every one re-checks both files of
// the pair first, so a duplicate changed since the search, or whose original has changed or
// gone, is never removed or replaced: that could lose the last copy of its content.
#include "ResultActions.h"

#include "CoreTexts.h"
#include "FileReplace.h"
#include "PairCheck.h"
#include "ProtectedFolders.h"
#include "SearchCore.h"
#include "Trash.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Record k, while its row is listed.
std::optional<CRecordView> Listed(const CSearchCore& core, int k) {
    std::optional<CRecordView> record = core.Record(k);
    if (record && !record->Listed())
        record.reset();
    return record;
}

bool Protected(const CSearchCore& core, const CMatchedFile& file, const CCheckedFile* at) {
    return !core.m_protected.Empty() && (core.m_protected.CoversPath(file.path) ||
                                         (at && core.m_protected.CoversFolder(at->folder.Get())));
}

CActionOutcome Outcome(CActionOutcome::Result result, std::string reason = {}) {
    return {result, std::move(reason)};
}

bool Trash(const CCheckedPair& pair, std::string& reason) {
    // A folder on the listed path swapped since the check: the path the user sees no longer
    // leads to the file checked, which is refused as the check itself refuses it.
    if (!PathStillLeadsTo(pair.core, pair.copy.path, pair.copyAt)) {
        reason = kChangedReason;
        return false;
    }
    return MoveToTrash(pair.copyAt, pair.copy.status, pair.copy.path, reason);
}

bool HardLink(const CCheckedPair& pair, std::string& reason) {
    return ReplaceWithHardLink(*pair.keeperAt, pair.keeper->status, pair.copyAt, pair.copy.status,
                               reason);
}

bool Clone(const CCheckedPair& pair, std::string& reason) {
    return ReplaceWithClone(*pair.keeperAt, pair.keeper->status, pair.copyAt, pair.copy.status,
                            reason);
}

// The window's own deletion, with its rule on read-only files.
bool Delete(const CCheckedPair& pair, std::string& reason) {
    if (UnlinkCheckedFile(pair.copyAt))
        return true;
    reason = kNotDeletedReason;
    return false;
}

constexpr CActionKind kActionKinds[] = {
    {ReclaimAction::Trash, "trash", "trashed", "would trash", true, false, false, &Trash,
     &StatusTrashingFile, &StatusMovedToTrash},
    {ReclaimAction::HardLink, "link", "linked", "would link", false, true, true, &HardLink,
     &StatusLinkingFile, &StatusDuplicatesLinked},
    {ReclaimAction::Clone, "clone", "cloned", "would clone", false, true, false, &Clone,
     &StatusCloningFile, &StatusDuplicatesCloned},
    {ReclaimAction::Delete, "delete", "deleted", "would delete", true, false, false, &Delete,
     &StatusDeletingFile, &StatusDuplicatesDeleted},
};

// The keeper's change time now, while it is otherwise still the file matched.
std::optional<std::int64_t> KeeperCtime(const CCheckedFile& keeperAt, const FileStatus& matched) {
    struct stat st {};
    if (::fstatat(keeperAt.folder.Get(), keeperAt.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        st.st_dev != matched.device || st.st_ino != matched.inode || st.st_size != matched.size ||
        Nanoseconds(st.st_mtim) != matched.mtimeNs)
        return std::nullopt;
    return Nanoseconds(st.st_ctim);
}

} // namespace

std::span<const CActionKind> ActionKinds() {
    return kActionKinds;
}

const CActionKind& KindOf(ReclaimAction action) {
    for (const CActionKind& kind : kActionKinds)
        if (kind.action == action)
            return kind;
    return kActionKinds[0];
}

std::optional<CFreeAct> RecordAct(const CSearchCore& core, int k) {
    const std::optional<CRecordView> record = Listed(core, k);
    if (!record)
        return std::nullopt;
    CFreeAct act;
    act.copy = {std::string(record->duplicate), record->identity.duplicate, k, false};
    if (!record->EmptyFile())
        act.keeper =
            CMatchedFile{std::string(record->original), record->identity.original, k, true};
    act.freesRecord = k;
    return act;
}

CActionOutcome ActOnCopy(CSearchCore& core, const CFreeAct& act, ReclaimAction action, bool dryRun,
                         std::int64_t* keeperCtimeNs) {
    using Result = CActionOutcome::Result;
    const CActionKind& kind = KindOf(action);
    if (!act.keeper && !kind.takesEmptyFiles)
        return Outcome(Result::PassedOver, kEmptyFileReason);
    if (Protected(core, act.copy, nullptr))
        return Outcome(Result::Failed, kProtectedReason);
    CCheckedFile copyAt;
    CCheckedFile keeperAt;
    if (!RecheckFile(core, act.copy.path, act.copy.status, copyAt) ||
        (act.keeper && !RecheckFile(core, act.keeper->path, act.keeper->status, keeperAt)))
        return Outcome(Result::Failed, kChangedReason);
    if (Protected(core, act.copy, &copyAt))
        return Outcome(Result::Failed, kProtectedReason);
    if (kind.withinFileSystem && act.copy.status.device != act.keeper->status.device)
        return Outcome(Result::Failed, kOtherFileSystemReason);
    // Every action takes the copy's name out of its folder or puts another there. Asked
    // first, a dry run can tell, and the reason is the plain one.
    if (::faccessat(copyAt.folder.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return Outcome(Result::Failed, std::strerror(errno));
    if (dryRun)
        return Outcome(Result::Done);
    std::string reason;
    const bool done = kind.act({core, act.copy, copyAt, act.keeper ? &*act.keeper : nullptr,
                                act.keeper ? &keeperAt : nullptr},
                               reason);
    std::optional<FileStatus> keeperNow =
        act.keeper ? act.keeper->status : std::optional<FileStatus>();
    if (kind.touchesKeeper)
        if (const std::optional<std::int64_t> ctime = KeeperCtime(keeperAt, act.keeper->status)) {
            core.AdoptCtime(act.keeper->record, act.keeper->original, *ctime);
            keeperNow->ctimeNs = *ctime;
            if (keeperCtimeNs)
                *keeperCtimeNs = *ctime;
        }
    if (!done)
        return Outcome(Result::Failed, std::move(reason));
    core.FreeRecord(act.freesRecord);
    if (!act.renamesOriginal.empty())
        core.RenameOriginal(act.renamesOriginal, act.keeper->path, *keeperNow);
    return Outcome(Result::Done);
}

void PassOnKeeperCtime(std::span<CFreeAct> acts, std::size_t i, std::int64_t keeperCtimeNs) {
    if (keeperCtimeNs == 0 || !acts[i].keeper)
        return;
    const FileStatus& keeper = acts[i].keeper->status;
    for (std::size_t later = i + 1; later < acts.size(); ++later)
        if (acts[later].keeper && acts[later].keeper->status.device == keeper.device &&
            acts[later].keeper->status.inode == keeper.inode)
            acts[later].keeper->status.ctimeNs = keeperCtimeNs;
}

CActionOutcome ActOnRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun) {
    const std::optional<CFreeAct> act = RecordAct(core, k);
    if (!act)
        return Outcome(CActionOutcome::Result::Failed, kChangedReason);
    return ActOnCopy(core, *act, action, dryRun);
}

CFreedSpace WhatActionFrees(const CSearchCore& core, const std::vector<int>& records,
                            ReclaimAction action) {
    const CActionKind& kind = KindOf(action);
    CFreedSpace freed;
    for (int k : records) {
        const std::optional<CRecordView> record = Listed(core, k);
        if (!record || (record->EmptyFile() && !kind.takesEmptyFiles))
            continue;
        ++freed.files;
        freed.bytes += record->SizeValue();
    }
    return freed;
}
