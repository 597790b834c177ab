#pragma once

#include "SearchReporter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

// The command line's side of the reporting contract: it keeps only the latest status text and
// whether the run is over. Rows are not needed, the records are printed from the core at the
// end, so the worker never waits on the terminal.
class CTerminalReporter : public CSearchReporter {
public:
    void SetStatusText(const std::string& text) override;
    void SetRange64(std::int64_t) override {}
    void SetPos64(std::int64_t) override {}
    void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void DeleteAllRows() override {}
    void SetReadProgress(const std::string& text) override;
    void RunFailed(const std::string& reason) override;
    void UnlockControls() override;

    std::string Status() const;
    // What the progress line shows: the status text without its leading spaces, and while
    // matching reads, how far it has read and how long it has left.
    std::string ProgressLine() const;
    // Why the run could not go on, once it has failed.
    std::optional<std::string> Failure() const;
    // Waits until the run is over or the timeout passes; true when it is over.
    bool WaitForEnd(int milliseconds);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::string m_status;
    std::string m_readProgress;
    std::optional<std::string> m_failure;
    bool m_over = false;
};
