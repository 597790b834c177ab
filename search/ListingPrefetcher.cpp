/*
 * Helper threads pop paths off a shared stack, read each folder without holding the lock and leave
 * the listing in a slot, from which Take moves it out. One mutex guards the stack, the slots and
 * the count of bytes held. A slot goes from Queued to Reading to Ready or Failed, and only Take
 * erases it. Ask and Take belong on one thread, since Take keeps an iterator into the slots across
 * its wait.
 */
#include "ListingPrefetcher.h"

#include "FileDescriptor.h"
#include "SearchFlags.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for one getdents64 call; the kernel fills what fits.
constexpr std::size_t kReadChunk = 32768;

} // namespace

CListingPrefetcher::CListingPrefetcher(int helpers, std::size_t byteBudget)
    : m_byteBudget(byteBudget) {
    // An exception leaving here would destroy threads already started while still joinable, which
    // ends the program.
    try {
        for (int t = 0; t < helpers; ++t)
            m_helpers.emplace_back(&CListingPrefetcher::Helper, this);
    } catch (const std::exception&) {
        // Fewer helpers, or none: the scan reads what nobody read ahead.
    }
}

CListingPrefetcher::~CListingPrefetcher() {
    {
        // Set under the lock, so a helper between testing its condition and going to sleep cannot
        // miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_work.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

void CListingPrefetcher::Ask(std::vector<std::string> paths) {
    if (m_helpers.empty() || paths.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        // Pushed in reverse, so for a, b, c the top of the stack is a. A path that already has a
        // slot is not queued again.
        for (auto at = paths.rbegin(); at != paths.rend(); ++at)
            if (m_slots.try_emplace(*at).second)
                m_stack.push_back(std::move(*at));
    }
    m_work.notify_all();
}

bool CListingPrefetcher::Take(const std::string& path, Listing& listing) {
    std::unique_lock lock(m_mutex);
    const auto at = m_slots.find(path);
    if (at == m_slots.end())
        return false;
    // A queued request stays on the stack; the helper that pops it finds no slot and skips it.
    m_read.wait(lock, [&] { return at->second.state != State::Reading; });
    // Queued and Failed both give false, and the slot goes in either case, so the path can be
    // asked for again.
    const bool ready = at->second.state == State::Ready;
    if (ready) {
        listing = std::move(at->second.listing);
        m_bytesHeld -= listing.records.size();
    }
    m_slots.erase(at);
    lock.unlock();
    if (ready)
        m_work.notify_all();
    return ready;
}

void CListingPrefetcher::Helper() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The budget is tested before a read and charged after it, so the bytes held can pass it
        // by the listings then being read.
        m_work.wait(lock,
                    [&] { return m_quit || (!m_stack.empty() && m_bytesHeld < m_byteBudget); });
        if (m_quit)
            return;
        std::string path = std::move(m_stack.back());
        m_stack.pop_back();
        const auto at = m_slots.find(path);
        // A path taken while queued and then asked for again is on the stack twice; the state test
        // makes the second pop skip it.
        if (at == m_slots.end() || at->second.state != State::Queued)
            continue;
        at->second.state = State::Reading;
        lock.unlock();
        Listing listing;
        // Once the search is no longer active nothing is read, but the slot still becomes Failed,
        // which releases a waiting Take.
        const bool read = g_bSearchActive.load(std::memory_order_relaxed) && Read(path, listing);
        // The slot is looked up afresh below, because an Ask during the read may have rehashed the
        // map and invalidated the iterator.
        lock.lock();
        // The slot is still there: Take waits while it is being read.
        Slot& slot = m_slots.at(path);
        slot.state = read ? State::Ready : State::Failed;
        if (read) {
            m_bytesHeld += listing.records.size();
            slot.listing = std::move(listing);
        }
        m_read.notify_all();
    }
}

bool CListingPrefetcher::Read(const std::string& path, Listing& listing) {
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    const CFileDescriptor folder(fd);
    struct stat st;
    if (!folder.IsOpen() || ::fstat(folder.Get(), &st) != 0)
        return false;
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    std::vector<char>& records = listing.records;
    std::size_t used = 0;
    for (;;) {
        // Keeps a full chunk free for each call: the buffer starts at 32768, and with 20000 used
        // it doubles to 65536.
        if (records.size() - used < kReadChunk)
            records.resize(std::max(records.size() * 2, used + kReadChunk));
        const ssize_t count =
            ::getdents64(folder.Get(), records.data() + used, records.size() - used);
        if (count < 0 && errno == EINTR)
            continue;
        // A failed read ends the folder, as its end does, in the scan's own reads too.
        if (count <= 0)
            break;
        used += static_cast<std::size_t>(count);
    }
    // The size must be the bytes actually read, since it is what Helper adds to the bytes held and
    // Take subtracts.
    records.resize(used);
    records.shrink_to_fit();
    return true;
}
