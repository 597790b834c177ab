// The result records as the front ends read and blank them.
#include "SearchCore.h"

#include "RecordTexts.h"

std::string_view CSearchCore::RecordText(int k, RecordField field) const {
    const auto at = static_cast<std::size_t>(k);
    if (k < 0 || at >= m_saDupFiles.size() || at >= m_dupIdentities.size())
        return {};
    switch (field) {
    case RecordField::Crc:
        return m_dupIdentities[at].hasOriginal ? std::string_view(m_saDupCrcs[at])
                                               : kEmptyRowCrcText;
    case RecordField::Size:
        return m_saDupSizes[at];
    case RecordField::Original:
        return m_saDupOriginals[at];
    case RecordField::Duplicate:
        return m_saDupFiles[at];
    }
    return {};
}

void CSearchCore::BlankRecord(int k) {
    const std::lock_guard lock(m_recordLock);
    m_saDupOriginals[static_cast<std::size_t>(k)].clear();
    m_saDupFiles[static_cast<std::size_t>(k)].clear();
}
