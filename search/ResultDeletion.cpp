// Deleting the files the result records name. Every deletion goes through DeleteRecordFile,
// which refuses unless the file, and the other file of its pair, are still the very files that
// were matched (RecheckRecord): a file changed or replaced since the search, or a pair whose
// other file has gone, would otherwise let a deletion remove the last copy of some content.
// The file is unlinked by its name in the folder descriptor the check went through.
#include "SearchCore.h"

#include "CoreTexts.h"
#include "PairCheck.h"
#include "SearchFlags.h"

#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A read-only file is never deleted: one the user may not write. access() alone says yes to
// root for any file, so a file with no write bit at all counts as read-only for root too.
bool MayWrite(const CCheckedFile& file) {
    struct stat st {};
    if (::faccessat(file.folder.Get(), file.name.c_str(), W_OK, 0) != 0 ||
        ::fstatat(file.folder.Get(), file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

bool UnlinkCheckedFile(const CCheckedFile& file) {
    return MayWrite(file) && ::unlinkat(file.folder.Get(), file.name.c_str(), 0) == 0;
}

int CSearchCore::DeleteRecordFile(int k, DeleteTarget target) {
    const std::optional<CRecordView> record = Record(k);
    // An empty file's record names no original file.
    if (!record || (target == DeleteTarget::Original && record->EmptyFile()))
        return 0;
    const bool ofDuplicate = target == DeleteTarget::Duplicate;
    // No file below a protected folder is ever deleted.
    if (!m_protected.Empty() &&
        m_protected.CoversPath(ofDuplicate ? record->duplicate : record->original))
        return 0;
    CCheckedFile duplicate, original;
    if (!RecheckRecord(*this, k, duplicate, original))
        return 0;
    const CCheckedFile& file = ofDuplicate ? duplicate : original;
    if ((!m_protected.Empty() && m_protected.CoversFolder(file.folder.Get())) ||
        !UnlinkCheckedFile(file))
        return 0;
    FreeRecord(k);
    return 1;
}

CSearchCore::DeletionTally CSearchCore::DeleteSelected(const std::vector<int>& records,
                                                       DeleteTarget target) {
    DeletionTally tally;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (DeleteRecordFile(records[i], target)) {
            ++tally.deleted;
            tally.deletedAt.push_back(static_cast<int>(i));
        } else {
            ++tally.failed;
        }
    }
    tally.resultLine = target == DeleteTarget::Duplicate
                           ? StatusDuplicatesDeleted(tally.deleted, m_nWastedBytes, tally.failed)
                           : StatusOriginalsDeleted(tally.deleted, m_nWastedBytes);
    return tally;
}

void CSearchCore::DeleteAll(const std::vector<int>& rowRecords) {
    try {
        const int n = static_cast<int>(rowRecords.size());
        m_reporter.SetRange64(n);
        // p is the position of the next row to handle in the list as it shrinks, and so the
        // number of failures; the row there is always the h-th of the rows at the start.
        int p = 0;
        int h = 0;
        while (h < n) {
            if (g_bStopRequested.exchange(0))
                break;
            const int k = rowRecords[h];
            if (DeleteRecordFile(k, DeleteTarget::Duplicate)) {
                m_reporter.RemoveResultRow(k);
                m_reporter.SetPos64(h + 1);
                m_reporter.SetStatusText(StatusDeletingFile(h + 1, n));
            } else {
                ++p;
            }
            ++h;
        }
        m_reporter.SetStatusText(StatusDeleteAllDone(h - p, m_nWastedBytes, p));
    } catch (...) {
        // Out of memory for a text, say: what was deleted is already off the list. The run is
        // said to have failed, and the window still gets its controls back.
        try {
            m_reporter.RunFailed(RunFailedText(RunKind::DeleteAll));
        } catch (...) {
        }
    }
    m_reporter.UnlockControls();
}
