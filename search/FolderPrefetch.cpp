/*
 * Keeps a queue of subfolder names in Shared, which Add fills on the scan's thread and the helper
 * threads empty. Add puts a folder in front with a duplicated descriptor; Helper takes one name at
 * a time from the front folder, and Read lists it and drops the entries. The mutex guards the
 * queue and the count of running helpers, and is let go while a folder is read. The destructor
 * raises quit, empties the queue and waits a limited time for that count to reach zero.
 */
#include "FolderPrefetch.h"

#include "DirectoryWalker.h"
#include "SearchFlags.h"
#include "ThreadSchedule.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

// Counts the calling thread only, so the two readings ScanWaited compares must both be taken on
// the scan's thread.
std::chrono::nanoseconds ThreadRunningTime() {
    timespec running{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &running);
    return std::chrono::seconds(running.tv_sec) + std::chrono::nanoseconds(running.tv_nsec);
}

} // namespace

CFolderPrefetch::CFolderPrefetch(int helpers, int helperNice, Start start)
    : m_wanted(helpers > 0 ? helpers : 0), m_helperNice(helperNice),
      m_shared(std::make_shared<Shared>()), m_start(start), m_started(m_wanted == 0),
      m_lookedAt(std::chrono::steady_clock::now()), m_runningAt(ThreadRunningTime()) {}

CFolderPrefetch::~CFolderPrefetch() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->folders.clear();
    m_shared->ready.notify_all();
    const bool allOut =
        m_shared->finished.wait_for(lock, kLongestWait, [this] { return m_shared->running == 0; });
    lock.unlock();
    // A std::thread destroyed while joinable ends the program, so each is joined or detached; a
    // detached helper still holds Shared through its own pointer.
    for (std::thread& helper : m_helpers)
        if (allOut)
            helper.join();
        else
            helper.detach();
}

bool CFolderPrefetch::ScanWaited() {
    const auto now = std::chrono::steady_clock::now();
    const auto passed = now - m_lookedAt;
    if (passed < kWaitInterval)
        return false;
    const std::chrono::nanoseconds running = ThreadRunningTime();
    // With 4 ms passed, 1 ms of running gives 2 < 4, so it waited; 2 ms gives 4 < 4, so it did
    // not.
    const bool waited = (running - m_runningAt) * 2 < passed;
    m_lookedAt = now;
    m_runningAt = running;
    return waited;
}

void CFolderPrefetch::StartHelpers() {
    // Set before a thread is made, so a failed start is not tried again; helpers made before the
    // failure carry on.
    m_started = true;
    // Counted once started: a helper leaves its loop only after the destructor began.
    try {
        for (int t = 0; t < m_wanted; ++t) {
            m_helpers.emplace_back(&CFolderPrefetch::Helper, m_shared, m_helperNice);
            std::lock_guard lock(m_shared->mutex);
            ++m_shared->running;
        }
    } catch (const std::exception&) {
    }
}

void CFolderPrefetch::Add(int fd, const std::vector<const char*>& names) {
    if (!m_started && (m_start == Start::AtOnce || ScanWaited()))
        StartHelpers();
    if (m_helpers.empty() || names.empty())
        return;
    Folder folder;
    // A duplicate, so queued names can still be opened after the caller closes fd.
    folder.fd = std::make_shared<const CFileDescriptor>(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!folder.fd->IsOpen())
        return;
    folder.names.assign(names.begin(), names.begin() + std::min(names.size(), kMostNames));
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->folders.push_front(std::move(folder));
        if (m_shared->folders.size() > kMostFolders)
            m_shared->folders.pop_back();
    }
    m_shared->ready.notify_all();
}

void CFolderPrefetch::Helper(std::shared_ptr<Shared> shared, int helperNice) {
    MakeThreadNicer(helperNice);
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->ready.wait(lock, [&] { return shared->quit || !shared->folders.empty(); });
        if (shared->quit)
            break;
        Folder& folder = shared->folders.front();
        // Taken out under the lock: once it is released, Add or another helper may remove this
        // folder, and the descriptor must outlast the read.
        const std::shared_ptr<const CFileDescriptor> fd = folder.fd;
        const std::string name = std::move(folder.names[folder.next]);
        if (++folder.next == folder.names.size())
            shared->folders.pop_front();
        lock.unlock();
        Read(fd->Get(), name, *shared);
        lock.lock();
    }
    --shared->running;
    shared->finished.notify_all();
}

void CFolderPrefetch::Read(int folder, const std::string& name, const Shared& shared) {
    int fd;
    do
        fd = ::openat(folder, name.c_str(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    char buffer[CDirectoryWalker::kReadChunk];
    // Asked again before each chunk, so a stop or the destructor need not wait for the end of a
    // long folder.
    while (SearchActive() && !shared.quit.load(std::memory_order_relaxed)) {
        const ssize_t count = ::getdents64(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
    }
    ::close(fd);
}
