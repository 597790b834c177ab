#pragma once

#include "CoreTexts.h"

#include <functional>
#include <thread>

class CSearchCore;

// The thread of one command over the result rows: Delete All, or freeing the selected rows
// another way. The owner can always end it: destroying the worker asks it to stop and waits
// for it, so it never outlives the state it works on.
class CRowWorker {
public:
    CRowWorker() = default;
    CRowWorker(const CRowWorker&) = delete;
    CRowWorker& operator=(const CRowWorker&) = delete;
    ~CRowWorker();

    // Clears any leftover stop request, then runs the command (which reports through the core's
    // reporter and ends with its UnlockControls) on a thread of its own. false when the thread
    // could not be started: nothing was done, the reporter was told the command failed, and the
    // owner gives the controls back.
    bool Start(CSearchCore& core, RunKind kind, std::function<void()> command);
    // Waits for the thread to end (it ends right after its UnlockControls).
    void Join();

private:
    std::thread m_thread;
};
