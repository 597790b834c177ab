#include "SearchCore.h"

#include "SearchFlags.h"

void CSearchCore::RunSearch() {
    m_nFilesFound = 0;
    m_nDirsFound = 0;
    m_nDuplicates = 0;
    m_nEmptyFiles = 0;
    m_nUnaccessible = 0;
    m_nWastedBytes = 0;

    m_saFiles.clear();
    m_saFileSizes.clear();
    m_records.Clear();

    m_reporter.DeleteAllRows();
    m_reporter.SetRange64(100);
    m_reporter.SetPos64(0);

    // No stop test here: once the flag is cleared each remaining scan returns at once.
    for (const std::string& path : m_saSearchPaths)
        ScanDirectory(path);

    if (!m_saFiles.empty())
        FindDuplicates();
}

void CSearchCore::EndSearch() {
    g_bSearchActive.store(0);
    m_reporter.UnlockControls();
}
