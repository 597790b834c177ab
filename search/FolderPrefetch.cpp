#include "FolderPrefetch.h"

#include "SearchFlags.h"
#include "ThreadSchedule.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadChunk = 32768;

} // namespace

CFolderPrefetch::CFolderPrefetch(int helpers, int helperNice)
    : m_wanted(helpers > 0 ? helpers : 0), m_helperNice(helperNice) {}

CFolderPrefetch::~CFolderPrefetch() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_ready.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

void CFolderPrefetch::Add(int fd, const std::vector<const char*>& names) {
    if (m_wanted == 0 || names.empty())
        return;
    if (!m_started) {
        m_started = true;
        try {
            for (int t = 0; t < m_wanted; ++t)
                m_helpers.emplace_back(&CFolderPrefetch::Helper, this);
        } catch (const std::exception&) {
        }
    }
    if (m_helpers.empty())
        return;
    Folder folder;
    folder.fd = std::make_shared<const CFileDescriptor>(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!folder.fd->IsOpen())
        return;
    folder.names.assign(names.begin(), names.begin() + std::min(names.size(), kMostNames));
    {
        std::lock_guard lock(m_mutex);
        m_folders.push_front(std::move(folder));
        if (m_folders.size() > kMostFolders)
            m_folders.pop_back();
    }
    m_ready.notify_all();
}

void CFolderPrefetch::Helper() {
    MakeThreadNicer(m_helperNice);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_ready.wait(lock, [this] { return m_quit || !m_folders.empty(); });
        if (m_quit)
            return;
        Folder& folder = m_folders.front();
        const std::shared_ptr<const CFileDescriptor> fd = folder.fd;
        const std::string name = std::move(folder.names[folder.next]);
        if (++folder.next == folder.names.size())
            m_folders.pop_front();
        lock.unlock();
        Read(fd->Get(), name);
        lock.lock();
    }
}

void CFolderPrefetch::Read(int folder, const std::string& name) {
    int fd;
    do
        fd = ::openat(folder, name.c_str(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    char buffer[kReadChunk];
    while (SearchActive()) {
        const ssize_t count = ::getdents64(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
    }
    ::close(fd);
}
