/*
 * Replaces the results the core holds with loaded ones: it empties the rows and the old file
 * lists, takes over the records and totals, then sends each record to the reporter as a row.
 * m_searched must be set before the last line reads it.
 */
#include "SearchCore.h"

#include "LoadedResults.h"

void CSearchCore::TakeResults(CLoadedResults& loaded) {
    m_reporter.DeleteAllRows();
    // After the swap loaded holds the old records, and Clear drops them there.
    m_records.Swap(loaded.records);
    loaded.records.Clear();
    m_saFiles.clear();
    m_saFileSizes.clear();
    m_folderTree.Clear();
    m_searched = std::move(loaded.search);
    m_bListingOnly = !loaded.identities;
    m_bReadBack = true;
    m_nDuplicates = loaded.duplicates;
    m_nWastedBytes = loaded.wastedBytes;
    m_nEmptyFiles = loaded.emptyFiles;
    m_nUnaccessible = loaded.unaccessible;
    m_nFilesFound = loaded.files;
    m_nDirsFound = loaded.dirs;
    for (std::size_t k = 0; k < m_records.Count(); ++k) {
        const CRecordView record = *m_records.Record(static_cast<int>(k));
        m_reporter.AddResultRow(
            static_cast<int>(k), std::string(record.Shown(CRecordView::Field::Crc)),
            std::string(record.size), std::string(record.original), std::string(record.duplicate));
    }
    // The bar full, as at the end of the search that found them.
    m_reporter.SetRange64(100);
    m_reporter.SetPos64(100);
    ReportSummary(m_searched.includeEmpty);
}
