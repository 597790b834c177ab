#pragma once

#include <atomic>
#include <thread>

class CSearchCore;

// Runs searches on a thread of its own, one at a time. The owner can always stop a run and wait
// for it, and the destructor does both, so no worker outlives the state it writes.
class CSearchWorker {
public:
    enum class StartResult {
        Started,
        NoSearchPath, // refused with the status text "You must add a search path."
        Busy,         // the previous run is still winding down; nothing starts
        Failed,       // no thread: reported as a failed run, ended as EndSearch ends it
    };

    explicit CSearchWorker(CSearchCore& core);
    ~CSearchWorker();
    CSearchWorker(const CSearchWorker&) = delete;
    CSearchWorker& operator=(const CSearchWorker&) = delete;

    // A search needs a search path: without one, puts "You must add a search path." on the
    // status line and returns true. Start asks this first.
    bool RefuseWithoutSearchPath() const;
    // Sets g_bSearchActive and starts RunSearch then EndSearch on the worker thread. The
    // options and search paths must be set before; the thread only reads them.
    StartResult Start();
    // Asks a running search to stop (clears g_bSearchActive); returns at once.
    void Stop();
    // Waits for the worker to end, if there is one.
    void Join();
    // True from a successful Start until the thread has called EndSearch.
    bool IsRunning() const { return m_running.load(); }

private:
    // The thread procedure: RunSearch, then EndSearch.
    void SearchWorker();

    CSearchCore& m_core;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};
