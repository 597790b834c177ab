#pragma once

#include <thread>
#include <vector>

class CSearchCore;

// The thread of one Delete All. The owner can always end it: destroying the worker asks it to
// stop and waits for it, so it never outlives the state it works on.
class CDeleteAllWorker {
public:
    CDeleteAllWorker() = default;
    CDeleteAllWorker(const CDeleteAllWorker&) = delete;
    CDeleteAllWorker& operator=(const CDeleteAllWorker&) = delete;
    ~CDeleteAllWorker();

    // Clears any leftover stop request, then runs core.DeleteAll(rowRecords) on a thread of its
    // own. false when the thread could not be started: nothing was deleted, the reporter was
    // told the run failed, and the owner gives the controls back.
    bool Start(CSearchCore& core, std::vector<int> rowRecords);
    // Waits for the thread to end (it ends right after its UnlockControls).
    void Join();

private:
    std::thread m_thread;
};
