#pragma once

#include "FileStatus.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// For a spinning disk, where a read costs a seek unless it follows the one before: reads the
// blocks the checksums will read into the page cache on a thread of its own, a window of files
// at a time, each window in the order its files lie on disk (their first extent, from FIEMAP,
// or else their inode). So the head sweeps across each window instead of seeking from file to
// file in the order matching needs them, and matching reads them again, in its own order, from
// memory. What it reads is thrown away: matching's own reads stay the only ones that count,
// so a file that changes in between is found out there as ever.
//
// The files are those matching will checksum, numbered 0 to count - 1 in the order it will;
// the reader, one thread, awaits each before reading it, so that the disk has one reader.
class CDiskOrderReadAhead {
public:
    // File k's path and what the size pass saw of it; false for a file not to read ahead (on a
    // device that does not spin). Called on the read-ahead's thread, so what it reads must not
    // change while the read-ahead lives.
    using Target = std::function<bool(std::uint32_t k, const char*& path, FileStatus& expected)>;

    // Starts the thread, helperNice steps nicer than the caller's (where a thread can be had).
    CDiskOrderReadAhead(std::uint32_t count, Target target, int helperNice);
    // Stops the thread after the block it is reading.
    ~CDiskOrderReadAhead();
    CDiskOrderReadAhead(const CDiskOrderReadAhead&) = delete;
    CDiskOrderReadAhead& operator=(const CDiskOrderReadAhead&) = delete;

    // The reader's thread, for k in increasing order: returns once file k's window has been
    // read ahead, or the read-ahead has ended, or the run was stopped.
    void Await(std::uint32_t k);

    // A window holds at most this many files and this many bytes to read (at least one file),
    // and is read only once the reader has reached the window before it, so that what is read
    // ahead is still in memory when the reader gets there.
    static constexpr std::uint32_t kMostFiles = 16384;
    static constexpr std::int64_t kMostBytes = 64 << 20;

private:
    void Run(int helperNice);
    // Reads the window that begins with file begin; where the next one begins.
    std::uint32_t ReadWindow(std::uint32_t begin);

    const std::uint32_t m_count;
    const Target m_target;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint32_t m_done = 0;    // files read ahead (or passed over), from the first
    std::uint32_t m_awaited = 0; // the last file the reader awaits
    bool m_ended = false;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};
