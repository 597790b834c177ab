#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Items 0 to count - 1 of independent work, done by the calling thread and a few helper
// threads in the order they are needed. The caller asks for items in increasing order; while
// the item it needs is still being done by a helper, it does later unclaimed items itself. The
// results are the same as doing every item in turn on one thread, only sooner.
//
// Each helper has a descriptor table of its own, so work done on a helper uses only the
// descriptors it opens itself, and closes them before it returns.

// Makes the calling thread by steps nicer (lower in priority) than it is; it stays as it is
// where the system refuses.
void MakeThreadNicer(int by);
// Gives the calling thread a descriptor table of its own, holding only the standard input,
// output and error of the process. Every open and close takes a lock on the table it goes to:
// threads that open files by the thousand on every processor at once wait for that lock
// longer than they read, and with tables of their own they never meet there. Where the
// kernel cannot (before Linux 5.9) the table stays shared, which changes nothing but the time.
void UseOwnDescriptorTable();

class CThreadSchedule {
public:
    // work(item, thread) does one item and returns false when it saw the stop flag. thread is
    // 0 on the caller's thread and 1 to Threads() - 1 on the helpers', so each may have
    // buffers of its own.
    using Work = std::function<bool(std::size_t item, int thread)>;

    // Up to helpers helper threads (fewer when threads cannot be had), started at the first
    // wait, so that the work may reach the schedule through what the caller set up after
    // constructing it; each runs helperNice steps nicer than the caller's thread.
    CThreadSchedule(std::size_t count, int helpers, Work work, int helperNice = 0);
    // Waits for the helpers to finish the items they are on.
    ~CThreadSchedule();
    CThreadSchedule(const CThreadSchedule&) = delete;
    CThreadSchedule& operator=(const CThreadSchedule&) = delete;

    // Caller's thread only. Returns once the item is done (true) or its work stopped (false),
    // doing unclaimed later items in the meantime.
    bool WaitForItem(std::size_t item);
    // For work that needs an earlier item done (already claimed, as items are claimed in
    // order): waits for it without taking other items, and does it again on this thread if
    // the thread that had it failed at it.
    bool WaitForEarlierItem(std::size_t item, int thread);

private:
    enum class State : std::uint8_t { Pending, Done, Stopped, Failed };

    void StartHelpers();
    void Helper(int thread);
    void Run(std::size_t item, int thread);
    bool Redo(std::size_t item, int thread);
    void Finish(std::size_t item, State state);

    const std::size_t m_count;
    const int m_wantedHelpers;
    const int m_helperNice;
    const Work m_work;
    std::unique_ptr<std::atomic<State>[]> m_state;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_quit{false};
    bool m_started = false; // caller's thread only
    std::vector<std::thread> m_helpers;
};
