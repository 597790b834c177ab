#pragma once

#include "FileDescriptor.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Reads folders just before the scan gets to them, on helper threads, so that on a cold cache
// their blocks are already on the way when the scan lists them itself. What the helpers read
// is thrown away: the scan's own listing stays the only one, so what a prefetch sees can never
// change a result. A hint only: folders are dropped when too many wait.
//
// Where the folders are in memory already, reading them again only costs: the helpers' opens
// and reads contend with the scan's own in the kernel, and a warm scan took twice as long with
// them. So the helpers start only once the scan's thread is seen waiting for its folders.
class CFolderPrefetch {
public:
    // When the helpers start: at the first Add once the scan's thread has spent most of a
    // kWaitInterval of its time off the processor (waiting for a disk or a network), or at the
    // first Add.
    enum class Start { OnceTheScanWaits, AtOnce };

    // helpers helper threads (none: every call does nothing), each helperNice steps nicer
    // than the scan's thread. Made on the scan's thread, as the scan begins.
    CFolderPrefetch(int helpers, int helperNice, Start start = Start::OnceTheScanWaits);
    // Stops the helpers after the folder each is reading. One that is still in a folder after
    // kLongestWait (a network folder that does not answer) is left to end on its own, with
    // what it holds: the scan never waits on a folder it has not itself entered.
    ~CFolderPrefetch();
    CFolderPrefetch(const CFolderPrefetch&) = delete;
    CFolderPrefetch& operator=(const CFolderPrefetch&) = delete;

    // The subfolders of the open folder fd that the scan will enter, in the order it will.
    // A folder's subfolders are read before those of folders added earlier: depth first, as
    // the scan goes.
    void Add(int fd, const std::vector<const char*>& names);

    // Folders whose subfolders wait at most, each holding one descriptor, and subfolders
    // waiting in one folder at most.
    static constexpr std::size_t kMostFolders = 16;
    static constexpr std::size_t kMostNames = 128;
    static constexpr std::chrono::milliseconds kLongestWait{200};
    // How often Add asks how much of the scan's time went to waiting; a folder read from a
    // disk takes about this long, one in memory a hundredth of it.
    static constexpr std::chrono::milliseconds kWaitInterval{2};

private:
    // The subfolders of one folder still to read, through a descriptor of the prefetch's own.
    struct Folder {
        std::shared_ptr<const CFileDescriptor> fd;
        std::vector<std::string> names;
        std::size_t next = 0;
    };
    // What the helpers share, kept alive by each of them as long as it runs.
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        std::condition_variable finished;
        std::deque<Folder> folders;    // the newest first
        std::atomic<bool> quit{false}; // also read while a folder is read, unlocked
        int running = 0;               // helpers not yet out of their loop
    };

    // Whether the scan's thread spent more than half of the time since the last look off the
    // processor; false until kWaitInterval has passed since then.
    bool ScanWaited();
    void StartHelpers();
    static void Helper(std::shared_ptr<Shared> shared, int helperNice);
    static void Read(int folder, const std::string& name, const Shared& shared);

    const int m_wanted;
    const int m_helperNice;
    const std::shared_ptr<Shared> m_shared;
    const Start m_start;
    // The scan's thread only.
    bool m_started = false;
    std::chrono::steady_clock::time_point m_lookedAt;
    std::chrono::nanoseconds m_runningAt; // the scan thread's processor time then
    std::vector<std::thread> m_helpers;
};
