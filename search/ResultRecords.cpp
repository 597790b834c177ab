/*
 * Keeps the result records as parallel lists sharing one index, and hands them out as views into
 * those lists. Append adds to every list under one lock, so k names the same record in each.
 * Blanking and renaming rewrite entries in place and leave the other indexes valid. Count and
 * Record take no lock themselves, so a reader on another thread must already hold Lock().
 */
#include "ResultRecords.h"

#include "CoreTexts.h"
#include "Crc32.h"
#include "RecordSize.h"

std::int64_t CRecordView::SizeValue() const {
    return RecordSizeValue(size);
}

std::string_view CRecordView::Shown(Field field) const {
    switch (field) {
    case Field::Crc:
        return EmptyFile() ? kEmptyRowCrcText : crc;
    case Field::Size:
        return size;
    case Field::Original:
        return original;
    case Field::Duplicate:
        break;
    }
    return duplicate;
}

std::optional<CRecordView> CResultRecords::Record(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= Count())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(k);
    // Nothing is copied: the view points into the lists, and an Append that makes one of them grow
    // can leave it dangling.
    return CRecordView{m_saDupCrcs[at], m_saDupSizes[at], m_saDupOriginals[at], m_saDupFiles[at],
                       m_dupIdentities[at]};
}

void CResultRecords::Reserve(std::size_t count) {
    const std::lock_guard lock(m_lock);
    m_saDupFiles.reserve(count);
    m_saDupSizes.reserve(count);
    m_saDupCrcs.reserve(count, kCrcTextLength);
    m_saDupOriginals.reserve(count);
    m_dupIdentities.reserve(count);
}

void CResultRecords::Clear() {
    const std::lock_guard lock(m_lock);
    m_saDupFiles.clear();
    m_saDupCrcs.clear();
    m_saDupSizes.clear();
    m_saDupOriginals.clear();
    m_dupIdentities.clear();
}

void CResultRecords::Swap(CResultRecords& other) {
    // Both locks are taken together without deadlock, even if another thread swaps the same two
    // the other way round. `other` must be a different object, since a mutex cannot be locked
    // twice here.
    const std::scoped_lock lock(m_lock, other.m_lock);
    std::swap(m_saDupFiles, other.m_saDupFiles);
    std::swap(m_saDupCrcs, other.m_saDupCrcs);
    std::swap(m_saDupSizes, other.m_saDupSizes);
    std::swap(m_saDupOriginals, other.m_saDupOriginals);
    std::swap(m_dupIdentities, other.m_dupIdentities);
}

int CResultRecords::Append(std::string_view crc, std::string_view size, std::string_view original,
                           std::string_view duplicate, const CRecordIdentity& identity) {
    const std::lock_guard lock(m_lock);
    m_saDupFiles.emplace_back(duplicate);
    m_saDupCrcs.push_back(crc);
    m_saDupSizes.push_back(size);
    m_saDupOriginals.emplace_back(original);
    m_dupIdentities.push_back(identity);
    return static_cast<int>(m_dupIdentities.size()) - 1;
}

// The checksum, size and identity stay, so EmptyFile() and FiguresOf still work on a blanked
// record. Blanking it again changes nothing.
void CResultRecords::Blank(int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= Count())
        return;
    const std::lock_guard lock(m_lock);
    m_saDupOriginals[static_cast<std::size_t>(k)].clear();
    m_saDupFiles[static_cast<std::size_t>(k)].clear();
}

// Unlike Blank, this does not check r, which must be below Count(). hasOriginal is left alone, so
// the record must already have an original.
void CResultRecords::RenameOriginal(std::size_t r, std::string_view path,
                                    const FileStatus& status) {
    const std::lock_guard lock(m_lock);
    m_saDupOriginals[r] = path;
    m_dupIdentities[r].original = status;
}

void CResultRecords::AdoptCtime(std::size_t r, bool original, std::int64_t ctimeNs) {
    (original ? m_dupIdentities[r].original : m_dupIdentities[r].duplicate).ctimeNs = ctimeNs;
}
