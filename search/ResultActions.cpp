// Trash, hard link, clone and delete over result records. Every one re-checks both files of
// the pair first, so a duplicate changed since the search, or whose original has changed or
// gone, is never removed or replaced: that could lose the last copy of its content.
#include "ResultActions.h"

#include "CoreTexts.h"
#include "FileReplace.h"
#include "PairCheck.h"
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

CActionOutcome Outcome(CActionOutcome::Result result, std::string reason = {}) {
    return {result, std::move(reason)};
}

// Linking to the original, and removing a temporary link to it, changes its ctime; while the
// original is otherwise still the file matched, its records take the new one.
void AdoptOwnLinkChange(CSearchCore& core, const CRecordView& record, int k,
                        const CCheckedFile& original) {
    struct stat st {};
    if (::fstatat(original.folder.Get(), original.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const FileStatus& matched = record.identity.original;
    if (st.st_dev == matched.device && st.st_ino == matched.inode && st.st_size == matched.size &&
        Nanoseconds(st.st_mtim) == matched.mtimeNs)
        core.AdoptOriginalCtime(k, Nanoseconds(st.st_ctim));
}

bool Trash(CSearchCore&, const CRecordView& record, int, const CCheckedFile&, const CCheckedFile&,
           std::string& reason) {
    return MoveToTrash(std::string(record.duplicate), reason);
}

bool HardLink(CSearchCore& core, const CRecordView& record, int k, const CCheckedFile& original,
              const CCheckedFile& duplicate, std::string& reason) {
    const bool done = ReplaceWithHardLink(original, record.identity.original, duplicate,
                                          record.identity.duplicate, reason);
    AdoptOwnLinkChange(core, record, k, original);
    return done;
}

bool Clone(CSearchCore&, const CRecordView& record, int, const CCheckedFile& original,
           const CCheckedFile& duplicate, std::string& reason) {
    return ReplaceWithClone(original, record.identity.original, duplicate,
                            record.identity.duplicate, reason);
}

// The window's own deletion, with its rule on read-only files.
bool Delete(CSearchCore&, const CRecordView&, int, const CCheckedFile&,
            const CCheckedFile& duplicate, std::string& reason) {
    if (UnlinkCheckedFile(duplicate))
        return true;
    reason = kNotDeletedReason;
    return false;
}

constexpr CActionKind kActionKinds[] = {
    {ReclaimAction::Trash, "trash", "trashed", "would trash", true, false, &Trash,
     &StatusMovedToTrash},
    {ReclaimAction::HardLink, "link", "linked", "would link", false, true, &HardLink,
     &StatusDuplicatesLinked},
    {ReclaimAction::Clone, "clone", "cloned", "would clone", false, true, &Clone,
     &StatusDuplicatesCloned},
    {ReclaimAction::Delete, "delete", "deleted", "would delete", true, false, &Delete,
     &StatusDuplicatesDeleted},
};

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

CActionOutcome ActOnRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun) {
    using Result = CActionOutcome::Result;
    const CActionKind& kind = KindOf(action);
    const std::optional<CRecordView> record = Listed(core, k);
    if (!record)
        return Outcome(Result::Failed, kChangedReason);
    if (record->EmptyFile() && !kind.takesEmptyFiles)
        return Outcome(Result::PassedOver, kEmptyFileReason);
    CCheckedFile duplicate;
    CCheckedFile original;
    if (!RecheckRecord(core, k, duplicate, original))
        return Outcome(Result::Failed, kChangedReason);
    if (kind.withinFileSystem &&
        record->identity.duplicate.device != record->identity.original.device)
        return Outcome(Result::Failed, kOtherFileSystemReason);
    // Every action takes the duplicate's name out of its folder or puts another there. Asked
    // first, a dry run can tell, the reason is the plain one, and GIO's failing trash path
    // (which leaks in 2.74) is not taken.
    if (::faccessat(duplicate.folder.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return Outcome(Result::Failed, std::strerror(errno));
    if (dryRun)
        return Outcome(Result::Done);
    std::string reason;
    if (!kind.act(core, *record, k, original, duplicate, reason))
        return Outcome(Result::Failed, std::move(reason));
    core.FreeRecord(k);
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
    tally.resultLine = KindOf(action).resultLine(tally.done, core.m_nWastedBytes, tally.failed);
    return tally;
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
