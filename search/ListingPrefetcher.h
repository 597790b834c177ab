#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unordered_map>
#include <vector>

// Reads folders' entries ahead of the scan on helper threads, so that the scan, which walks
// depth first on one thread and must keep its order, finds most listings already in memory.
// Folders asked for last are read first: they are the children of the folder the scan has
// just read, which it enters next. What is read ahead is bounded in bytes; past that the
// helpers wait, and the scan reads the folders it reaches itself.
class CListingPrefetcher {
public:
    // A listing: the getdents64 records of every entry, and which folder they came from.
    struct Listing {
        std::vector<char> records;
        dev_t device = 0;
        ino_t inode = 0;
    };

    CListingPrefetcher(int helpers, std::size_t byteBudget);
    // Stops the helpers and waits for them.
    ~CListingPrefetcher();
    CListingPrefetcher(const CListingPrefetcher&) = delete;
    CListingPrefetcher& operator=(const CListingPrefetcher&) = delete;

    // Asks for the listings of these folders, given by full path, the first needed soonest.
    void Ask(std::vector<std::string> paths);
    // The listing of the folder at path, when a helper has read it or is reading it (then
    // this waits for it). False when no helper has begun it: the caller reads the folder
    // itself, and the request is dropped.
    bool Take(const std::string& path, Listing& listing);

private:
    enum class State { Queued, Reading, Ready, Failed };
    struct Slot {
        State state = State::Queued;
        Listing listing;
    };

    void Helper();
    static bool Read(const std::string& path, Listing& listing);

    const std::size_t m_byteBudget;
    std::mutex m_mutex;
    std::condition_variable m_work;   // a path queued, room in the budget, or quitting
    std::condition_variable m_read;   // a listing read
    std::vector<std::string> m_stack; // paths to read, the next on top
    std::unordered_map<std::string, Slot> m_slots;
    std::size_t m_bytesHeld = 0;
    bool m_quit = false;
    std::vector<std::thread> m_helpers;
};
