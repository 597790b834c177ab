#include "SearchCore.h"

#include "FolderPrefetch.h"
#include "SearchFlags.h"

void CSearchCore::RunSearch() {
    m_searched = {std::time(nullptr), m_saSearchPaths, m_bFastCrc != 0, m_bIncludeEmptyFiles != 0,
                  m_filters};
    m_bListingOnly = false;
    m_bReadBack = false;
    m_nFilesFound = 0;
    m_nDirsFound = 0;
    m_nDuplicates = 0;
    m_nEmptyFiles = 0;
    m_nUnaccessible = 0;
    m_nWastedBytes = 0;

    m_saFiles.clear();
    m_folderTree.Clear();
    m_saFileSizes.clear();
    m_saPassedOver.clear();
    m_records.Clear();
    m_scanStatuses.clear();

    m_reporter.DeleteAllRows();
    m_reporter.SetRange64(100);
    m_reporter.SetPos64(0);

    m_plan = Plan();
    struct PlanEnd {
        std::optional<CRunPlan>& plan;
        ~PlanEnd() { plan.reset(); }
    } planEnd{m_plan};
    {
        // One read-ahead for every search path: its helpers start once, however many there are.
        CFolderPrefetch prefetch(m_plan->scanHelpers, m_plan->helperNice);
        m_prefetch = &prefetch;
        // No stop test here: once the flag is cleared each remaining scan returns at once.
        for (const std::string& path : m_saSearchPaths)
            ScanDirectory(path);
        m_prefetch = nullptr;
    }

    if (!m_saFiles.empty())
        FindDuplicates();
}

CRunPlan CSearchCore::Plan() const {
    return PlanRun(m_saSearchPaths, m_nHelperNice, m_bReadInDiskOrder, ProcessorsForMachine());
}

void CSearchCore::EndSearch() {
    g_bSearchActive.store(0);
    m_reporter.UnlockControls();
}
