#include "DeleteAllWorker.h"

#include "CoreTexts.h"
#include "SearchCore.h"
#include "SearchFlags.h"

#include <system_error>

CDeleteAllWorker::~CDeleteAllWorker() {
    if (m_thread.joinable())
        g_bStopRequested = 1;
    Join();
}

bool CDeleteAllWorker::Start(CSearchCore& core, std::vector<int> rowRecords) {
    if (m_thread.joinable())
        return false;
    // A Cancel clicked after the last worker's last test would otherwise end this run at once.
    g_bStopRequested = 0;
    try {
        m_thread = std::thread([&core, rows = std::move(rowRecords)] { core.DeleteAll(rows); });
    } catch (const std::system_error&) {
        core.m_reporter.RunFailed(RunFailedText(RunKind::DeleteAll));
        return false;
    }
    return true;
}

void CDeleteAllWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}
