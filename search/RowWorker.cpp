#include "RowWorker.h"

#include "SearchCore.h"
#include "SearchFlags.h"

#include <system_error>

CRowWorker::~CRowWorker() {
    if (m_thread.joinable())
        g_bStopRequested = 1;
    Join();
}

bool CRowWorker::Start(CSearchCore& core, RunKind kind, std::function<void()> command) {
    if (m_thread.joinable())
        return false;
    // A Cancel clicked after the last worker's last test would otherwise end this run at once.
    g_bStopRequested = 0;
    try {
        m_thread = std::thread(std::move(command));
    } catch (const std::system_error&) {
        core.m_reporter.RunFailed(RunFailedText(kind));
        return false;
    }
    return true;
}

void CRowWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}
