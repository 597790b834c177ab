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
class CFolderPrefetch {
public:
    // helpers helper threads (none: every call does nothing), started at the first Add, each
    // helperNice steps nicer than the scan's thread.
    CFolderPrefetch(int helpers, int helperNice);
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

    static void Helper(std::shared_ptr<Shared> shared, int helperNice);
    static void Read(int folder, const std::string& name, const Shared& shared);

    const int m_wanted;
    const int m_helperNice;
    const std::shared_ptr<Shared> m_shared;
    bool m_started = false; // the scan's thread only
    std::vector<std::thread> m_helpers;
};
