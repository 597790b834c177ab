#include "FolderPrefetch.h"

#include "EntryBuffer.h"
#include "SearchFlags.h"
#include "ThreadSchedule.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

struct CFolderPrefetch::Folder : std::enable_shared_from_this<Folder> {
    enum class State { Waiting, Reading, Ready, Gone };
    struct Subfolder {
        explicit Subfolder(std::string name) : name(std::move(name)) {}
        const std::string name;
        State state = State::Waiting;
        CFolderListing listing; // while Ready
        // While Ready, its own subfolders, when it has any, read ahead in turn.
        std::shared_ptr<Folder> below;
    };
    // The folder itself while helpers may still read its subfolders.
    std::shared_ptr<const CFileDescriptor> fd;
    std::vector<Subfolder> subfolders;
    std::size_t nextToRead = 0; // the helpers'
    int reading = 0;            // subfolders being read now
    std::size_t nextToTake = 0; // the scan's
};

struct CFolderPrefetch::Shared {
    Shared(std::size_t mostListings, std::size_t mostFolders)
        : mostListings(mostListings), mostFolders(mostFolders) {}

    // A subfolder's listing, and those read below it, will not be taken.
    void Release(Folder::Subfolder& subfolder) {
        if (subfolder.state == Folder::State::Ready) {
            --listings;
            bytes -= subfolder.listing.size;
            subfolder.listing = CFolderListing();
            if (subfolder.below)
                ReleaseFolder(*subfolder.below);
            subfolder.below.reset();
        }
        subfolder.state = Folder::State::Gone;
    }
    // None of the folder's subfolders not yet taken will be.
    void ReleaseFolder(Folder& folder) {
        for (std::size_t i = folder.nextToTake; i < folder.subfolders.size(); ++i)
            Release(folder.subfolders[i]);
        folder.nextToTake = folder.subfolders.size();
        Unqueue(folder);
    }
    // In line for the helpers, which take the folders from the front: the folders are in the
    // order the scan comes to their subfolders. Those the scan adds go first, since it is at
    // the folder it adds; a folder a helper listed goes just before the one it is a subfolder
    // of, as the scan comes to it before that one's later subfolders. The folder last in line
    // leaves it when too many wait.
    void Queue(std::shared_ptr<Folder> folder, const Folder* parent) {
        const auto at =
            parent ? std::find_if(folders.begin(), folders.end(),
                                  [&](const auto& queued) { return queued.get() == parent; })
                   : folders.begin();
        folders.insert(at, std::move(folder));
        if (folders.size() > mostFolders) {
            folders.back()->fd.reset();
            folders.pop_back();
        }
    }
    // The first folder in line with a subfolder to read; those with none left leave the line
    // once no helper reads one of theirs (a folder a helper lists goes before them).
    Folder* NextToRead() {
        for (auto at = folders.begin(); at != folders.end();) {
            Folder& folder = **at;
            while (folder.nextToRead < folder.subfolders.size() &&
                   folder.subfolders[folder.nextToRead].state != Folder::State::Waiting)
                ++folder.nextToRead;
            if (folder.nextToRead < folder.subfolders.size())
                return &folder;
            if (folder.reading == 0) {
                folder.fd.reset();
                at = folders.erase(at);
            } else {
                ++at;
            }
        }
        return nullptr;
    }
    // No helper starts on the folder's subfolders any more.
    void Unqueue(Folder& folder) {
        folder.fd.reset();
        const auto at = std::find_if(folders.begin(), folders.end(),
                                     [&](const auto& queued) { return queued.get() == &folder; });
        if (at != folders.end())
            folders.erase(at);
    }
    // Once the listings held reach their bound, the helpers wait until the scan has taken half
    // of them: woken for every single one taken, they would cost the scan more than they save.
    void Held() {
        if (listings >= mostListings || bytes >= kMostBytes)
            full = true;
    }
    // Whether the helpers may go on again, as they now may.
    bool RoomMade() {
        if (!full || listings > mostListings / 2 || bytes > kMostBytes / 2)
            return false;
        full = false;
        return true;
    }

    std::mutex mutex;
    std::condition_variable ready;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Folder>> folders; // the newest first
    std::atomic<bool> quit{false};               // also read while a folder is read, unlocked
    int running = 0;                             // helpers not yet out of their loop
    const std::size_t mostListings;
    const std::size_t mostFolders;
    std::size_t listings = 0; // Ready, and their bytes
    std::size_t bytes = 0;
    bool full = false;
};

namespace {

// The process's limit on open files, divided by share, within [1, most].
std::size_t ShareOfOpenFiles(rlim_t share, std::size_t most) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1;
    return std::clamp<rlim_t>(limit.rlim_cur / share, 1, most);
}

// The subfolders a listing holds, in its order, the type of every entry made known as the scan
// makes it (a status query, links not followed, where the file system left it unknown).
std::vector<std::string> SubfoldersOf(int fd, CFolderListing& listing) {
    std::vector<std::string> names;
    for (std::size_t offset = 0; offset < listing.size;) {
        auto* entry = reinterpret_cast<dirent64*>(listing.bytes.get() + offset);
        offset += entry->d_reclen;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                entry->d_type = static_cast<unsigned char>(IFTODT(st.st_mode));
        }
        const char* name = entry->d_name;
        const bool dots =
            name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
        if (entry->d_type == DT_DIR && !dots && names.size() < CFolderPrefetch::kMostNames)
            names.emplace_back(name);
    }
    return names;
}

// The subfolder name of the folder fd opened and listed as the scan would, into listing;
// false when it cannot be opened or the read was stopped before its end.
bool ReadListing(int folder, const std::string& name, CEntryBuffer& scratch,
                 const std::atomic<bool>& quit, CFolderListing& listing) {
    int fd;
    do
        fd = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    CFileDescriptor opened(fd);
    scratch.used = 0;
    if (!scratch.ReadFolder(
            fd, [&] { return SearchActive() && !quit.load(std::memory_order_relaxed); }))
        return false;
    listing.bytes = std::make_unique_for_overwrite<char[]>(scratch.used);
    std::memcpy(listing.bytes.get(), scratch.bytes.get(), scratch.used);
    listing.size = scratch.used;
    listing.fd = std::move(opened);
    return true;
}

} // namespace

CFolderPrefetch::CFolderPrefetch(int helpers, int helperNice)
    : m_wanted(helpers > 0 ? helpers : 0), m_helperNice(helperNice),
      m_shared(std::make_shared<Shared>(ShareOfOpenFiles(8, kMostListings),
                                        ShareOfOpenFiles(16, kMostFolders))) {}

CFolderPrefetch::~CFolderPrefetch() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->folders.clear();
    m_shared->ready.notify_all();
    const bool allOut =
        m_shared->finished.wait_for(lock, kLongestWait, [this] { return m_shared->running == 0; });
    lock.unlock();
    for (std::thread& helper : m_helpers)
        if (allOut)
            helper.join();
        else
            helper.detach();
}

void CFolderPrefetch::StartHelpers() {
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

std::shared_ptr<CFolderPrefetch::Folder>
CFolderPrefetch::Add(int fd, const std::vector<const char*>& names) {
    if (m_wanted == 0 || names.empty())
        return nullptr;
    if (m_helpers.empty())
        StartHelpers();
    if (m_helpers.empty())
        return nullptr;
    auto folder = std::make_shared<Folder>();
    folder->fd = std::make_shared<const CFileDescriptor>(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!folder->fd->IsOpen())
        return nullptr;
    const std::size_t count = std::min(names.size(), kMostNames);
    folder->subfolders.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        folder->subfolders.emplace_back(std::string(names[i]));
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->Queue(folder, nullptr);
    }
    // As many helpers woken as there are subfolders to read: every wake-up costs the scan.
    if (count >= m_helpers.size())
        m_shared->ready.notify_all();
    else
        for (std::size_t i = 0; i < count; ++i)
            m_shared->ready.notify_one();
    return folder;
}

bool CFolderPrefetch::Take(Folder& folder, const char* name, CFolderListing& listing,
                           std::shared_ptr<Folder>& below) {
    std::unique_lock lock(m_shared->mutex);
    auto& subfolders = folder.subfolders;
    const auto at = std::find_if(subfolders.begin() + folder.nextToTake, subfolders.end(),
                                 [&](const Folder::Subfolder& s) { return s.name == name; });
    if (at == subfolders.end())
        return false;
    for (auto passed = subfolders.begin() + folder.nextToTake; passed != at; ++passed)
        m_shared->Release(*passed);
    folder.nextToTake = static_cast<std::size_t>(at - subfolders.begin()) + 1;
    const bool whole = at->state == Folder::State::Ready;
    if (whole) {
        --m_shared->listings;
        m_shared->bytes -= at->listing.size;
        listing = std::move(at->listing);
        below = std::move(at->below);
    }
    at->state = Folder::State::Gone;
    const bool roomMade = m_shared->RoomMade();
    lock.unlock();
    if (roomMade)
        m_shared->ready.notify_all();
    return whole;
}

void CFolderPrefetch::Drop(Folder& folder) {
    std::unique_lock lock(m_shared->mutex);
    m_shared->ReleaseFolder(folder);
    const bool roomMade = m_shared->RoomMade();
    lock.unlock();
    if (roomMade)
        m_shared->ready.notify_all();
}

void CFolderPrefetch::Helper(std::shared_ptr<Shared> shared, int helperNice) {
    MakeThreadNicer(helperNice);
    CEntryBuffer scratch;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        Folder* next = nullptr;
        shared->ready.wait(lock, [&] {
            return shared->quit || (!shared->full && (next = shared->NextToRead()) != nullptr);
        });
        if (shared->quit)
            break;
        const std::shared_ptr<Folder> folder = next->shared_from_this();
        Folder::Subfolder& subfolder = folder->subfolders[folder->nextToRead++];
        subfolder.state = Folder::State::Reading;
        ++folder->reading;
        const std::shared_ptr<const CFileDescriptor> parent = folder->fd;
        lock.unlock();
        CFolderListing listing;
        std::shared_ptr<Folder> below;
        const bool whole =
            ReadListing(parent->Get(), subfolder.name, scratch, shared->quit, listing);
        if (whole) {
            std::vector<std::string> names = SubfoldersOf(listing.fd.Get(), listing);
            if (!names.empty()) {
                below = std::make_shared<Folder>();
                below->fd = std::make_shared<const CFileDescriptor>(
                    ::fcntl(listing.fd.Get(), F_DUPFD_CLOEXEC, 0));
                below->subfolders.reserve(names.size());
                for (std::string& name : names)
                    below->subfolders.emplace_back(std::move(name));
                if (!below->fd->IsOpen())
                    below.reset();
            }
        }
        lock.lock();
        --folder->reading;
        // Gone meanwhile: the scan came to it first, or left its folder.
        if (subfolder.state != Folder::State::Reading)
            continue;
        subfolder.state = whole ? Folder::State::Ready : Folder::State::Gone;
        if (whole) {
            ++shared->listings;
            shared->bytes += listing.size;
            shared->Held();
            subfolder.listing = std::move(listing);
            if (below) {
                subfolder.below = below;
                shared->Queue(std::move(below), folder.get());
            }
        }
    }
    --shared->running;
    shared->finished.notify_all();
}
