// How the records change as their files are freed.
#include "SearchCore.h"

void CSearchCore::FreeRecord(int k) {
    if (const std::optional<CRecordView> record = Record(k))
        m_nWastedBytes -= record->SizeValue();
    BlankRecord(k);
}

void CSearchCore::RenameOriginal(const std::vector<int>& records, std::string_view path,
                                 const FileStatus& status) {
    for (const int k : records) {
        const std::optional<CRecordView> record = Record(k);
        if (record && record->Listed() && !record->EmptyFile())
            m_records.RenameOriginal(static_cast<std::size_t>(k), path, status);
    }
}

// A file is the duplicate of one record at most; a matched original's records come one after
// another (they are recorded in its turn), so the neighbours of record k are all there is to
// look at.
void CSearchCore::AdoptCtime(int k, bool original, std::int64_t ctimeNs) {
    const std::optional<CRecordView> record = Record(k);
    if (!record)
        return;
    if (!original) {
        m_records.AdoptCtime(static_cast<std::size_t>(k), false, ctimeNs);
        return;
    }
    if (record->EmptyFile())
        return;
    const FileStatus matched = record->identity.original;
    const auto same = [&](int r) {
        const std::optional<CRecordView> other = Record(r);
        return other && !other->EmptyFile() && other->identity.original.device == matched.device &&
               other->identity.original.inode == matched.inode;
    };
    int first = k;
    while (first > 0 && same(first - 1))
        --first;
    for (int r = first; same(r); ++r)
        m_records.AdoptCtime(static_cast<std::size_t>(r), true, ctimeNs);
}
