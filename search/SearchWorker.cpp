#include "SearchWorker.h"

#include "CoreTexts.h"
#include "SearchCore.h"
#include "SearchFlags.h"

#include <system_error>

CSearchWorker::CSearchWorker(CSearchCore& core) : m_core(core) {}

CSearchWorker::~CSearchWorker() {
    if (IsRunning())
        Stop();
    Join();
}

bool CSearchWorker::RefuseWithoutSearchPath() const {
    if (!m_core.m_saSearchPaths.empty())
        return false;
    m_core.m_reporter.SetStatusText(StatusNoSearchPath());
    return true;
}

CSearchWorker::StartResult CSearchWorker::Start() {
    if (RefuseWithoutSearchPath())
        return StartResult::NoSearchPath;
    if (IsRunning())
        return StartResult::Busy;
    Join();
    g_bSearchActive.store(1);
    m_running.store(true);
    try {
        m_thread = std::thread(&CSearchWorker::SearchWorker, this);
    } catch (const std::system_error&) {
        m_running.store(false);
        m_core.m_reporter.RunFailed(RunFailedText(RunKind::Search));
        m_core.EndSearch();
        return StartResult::Failed;
    }
    return StartResult::Started;
}

void CSearchWorker::Stop() {
    g_bSearchActive.store(0);
}

void CSearchWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

void CSearchWorker::SearchWorker() {
    // Nothing may escape the thread: a failure (say, memory running out) ends the run early
    // and is reported as such, and the controls still come back.
    try {
        m_core.RunSearch();
    } catch (...) {
        try {
            m_core.m_reporter.RunFailed(RunFailedText(RunKind::Search));
        } catch (...) {
        }
    }
    // Cleared before the controls come back, so a Start made as soon as they do is not refused;
    // that Start joins this thread before it sets the flag again.
    m_running.store(false);
    try {
        m_core.EndSearch();
    } catch (...) {
    }
}
