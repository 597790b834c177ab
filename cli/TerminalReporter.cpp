/*
 * Keeps the latest texts and the outcome of a run behind one mutex, so that one thread can report
 * while another polls. Setters overwrite, so a poller may miss texts in between, and getters
 * return copies.
 */
#include "TerminalReporter.h"

#include <chrono>

void CTerminalReporter::SetStatusText(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_status = text;
}

void CTerminalReporter::SetReadProgress(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_readProgress = text;
}

void CTerminalReporter::RunFailed(const std::string& reason) {
    std::lock_guard lock(m_mutex);
    m_failure = reason;
}

void CTerminalReporter::UnlockControls() {
    {
        // Set under the mutex, or a waiter between its test and its sleep could miss the
        // notification.
        std::lock_guard lock(m_mutex);
        m_over = true;
    }
    m_ended.notify_all();
}

std::string CTerminalReporter::Status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

std::string CTerminalReporter::ProgressLine() const {
    std::lock_guard lock(m_mutex);
    // "  5 files" with progress "2 MB" gives "5 files - 2 MB".
    const std::size_t first = m_status.find_first_not_of(' ');
    std::string line = first == std::string::npos ? std::string() : m_status.substr(first);
    if (!m_readProgress.empty())
        line.append(" - ").append(m_readProgress);
    return line;
}

bool CTerminalReporter::WaitForEnd(int milliseconds) {
    std::unique_lock lock(m_mutex);
    // True at once if the run is already over, false on timeout; the predicate absorbs spurious
    // wakeups.
    return m_ended.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return m_over; });
}

std::optional<std::string> CTerminalReporter::Failure() const {
    std::lock_guard lock(m_mutex);
    return m_failure;
}
