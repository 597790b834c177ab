#include "TerminalReporter.h"

#include <chrono>

void CTerminalReporter::SetStatusText(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_status = text;
}

void CTerminalReporter::RunFailed(const std::string& reason) {
    std::lock_guard lock(m_mutex);
    m_failure = reason;
}

void CTerminalReporter::UnlockControls() {
    {
        std::lock_guard lock(m_mutex);
        m_over = true;
    }
    m_ended.notify_all();
}

std::string CTerminalReporter::Status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

bool CTerminalReporter::WaitForEnd(int milliseconds) {
    std::unique_lock lock(m_mutex);
    return m_ended.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return m_over; });
}

std::optional<std::string> CTerminalReporter::Failure() const {
    std::lock_guard lock(m_mutex);
    return m_failure;
}
