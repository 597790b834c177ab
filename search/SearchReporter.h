#pragma once

#include <cstdint>
#include <string>

// Everything the search core tells the front end goes through this interface. The main
// window implements it by handing the work to the UI thread; tests record every call.
// Calls come from the worker thread and must not wait on the UI per call.
class CSearchReporter {
public:
    virtual ~CSearchReporter() = default;

    // Replaces the whole status line (the progress control's text).
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetRange64(std::int64_t total) = 0;
    virtual void SetPos64(std::int64_t count) = 0;
    // One result row at the top of the result list for record k.
    virtual void AddResultRow(int k, const std::string& crc, const std::string& size,
                              const std::string& original, const std::string& duplicate) = 0;
    virtual void DeleteAllRows() = 0;
    // Record k's file was deleted by Delete All: its row leaves the list. Only a front end with
    // a result list has anything to do here.
    virtual void RemoveResultRow(int /*k*/) {}
    // How far the matching pass has read and how long it has left (StatusBytesRead), for a
    // front end to tell beside the status line; empty once the pass is over.
    virtual void SetReadProgress(const std::string& /*text*/) {}
    // The run could not go on (memory ran out, say): reason is one sentence naming the cause
    // (CoreTexts.h). Comes just before UnlockControls; what was reported before it stays.
    virtual void RunFailed(const std::string& reason) = 0;
    // The run is over: give the controls back (the worker's last call).
    virtual void UnlockControls() = 0;
};
