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

// A folder's listing read on a helper thread: the folder opened relative to its parent as the
// scan opens it (never through a symbolic link) and every entry it listed.
struct CFolderListing {
    CFileDescriptor fd;
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

// Reads folders just before the scan gets to them, on helper threads, and hands each one over
// with its listing, so that the scan's thread opens and lists only the folders no helper got
// to first. A folder a helper read has its own subfolders read ahead in turn, first among
// those waiting, so the helpers walk ahead of the scan in its order. A listing taken is what the
// scan would have read itself: the folder is opened the same way relative to the same parent and
// read to its end. The scan never waits for a helper: a folder still being read when the scan comes
// to it is read by the scan, and what the helper read is thrown away.
//
// Bounded: a listing held keeps its folder open, so the listings waiting to be taken hold at
// most an eighth of the process's limit on open files (and at most kMostListings) and
// kMostBytes; the folders whose subfolders wait hold one descriptor each.
class CFolderPrefetch {
public:
    // The subfolders of one folder that the scan will enter, and what became of each.
    struct Folder;

    // helpers helper threads (none: every call does nothing), each helperNice steps nicer
    // than the scan's thread. Made on the scan's thread, as the scan begins.
    CFolderPrefetch(int helpers, int helperNice);
    // Stops the helpers after the folder each is reading. One that is still in a folder after
    // kLongestWait (a network folder that does not answer) is left to end on its own, with
    // what it holds: the scan never waits on a folder it has not itself entered.
    ~CFolderPrefetch();
    CFolderPrefetch(const CFolderPrefetch&) = delete;
    CFolderPrefetch& operator=(const CFolderPrefetch&) = delete;

    // The subfolders of the open folder fd that the scan will enter, in the order it will; the
    // folder to hand to Take and Drop (none without helpers or names). A folder's subfolders
    // are read before those of folders added earlier: depth first, as the scan goes.
    std::shared_ptr<Folder> Add(int fd, const std::vector<const char*>& names);
    // The listing of folder's subfolder name, when a helper has read it whole; the scan then
    // uses it in place of opening and reading the folder itself, and below, when not null, in
    // place of adding its subfolders (all of them: the helpers read them ahead in turn).
    // Subfolders are taken in the order they were added: those passed over are not taken later.
    bool Take(Folder& folder, const char* name, CFolderListing& listing,
              std::shared_ptr<Folder>& below);
    // The scan is done with folder: the listings of it not taken are closed.
    void Drop(Folder& folder);

    // Folders waiting for their subfolders to be read at most (a sixteenth of the limit on
    // open files, if less), and subfolders of one folder read ahead at most.
    static constexpr std::size_t kMostFolders = 1024;
    static constexpr std::size_t kMostNames = 128;
    static constexpr std::size_t kMostListings = 256;
    static constexpr std::size_t kMostBytes = 16 << 20;
    static constexpr std::chrono::milliseconds kLongestWait{200};

private:
    struct Shared;

    void StartHelpers();
    static void Helper(std::shared_ptr<Shared> shared, int helperNice);

    const int m_wanted;
    const int m_helperNice;
    const std::shared_ptr<Shared> m_shared;
    std::vector<std::thread> m_helpers;
};
