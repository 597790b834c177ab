// The directory scan: depth first, entries in the order the file system gives them.
//
// A folder's entries are read into memory and walked from there, and only the folder being
// walked keeps a descriptor open. Descending closes the parent's descriptor; when the parent
// still has subfolders to open, the child reopens it through ".." on the way back and checks
// that it is the same folder. So at most two descriptors are open at any depth, and folders
// are opened relative to their parent, which also works below PATH_MAX. The walk keeps its own
// stack instead of recursing, so depth is bounded by memory, not by the thread's stack.

#include "SearchCore.h"

#include "PathTrim.h"
#include "SearchFlags.h"
#include "StatusTexts.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Room for one getdents64 call; the kernel fills what fits.
constexpr std::size_t kReadChunk = 32768;

int OpenDirectory(const char* path) {
    int fd;
    do
        fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A subfolder is opened by its name in the parent, never through a symbolic link.
int OpenSubdirectory(int parent, const char* name) {
    int fd;
    do
        fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool SameDirectory(int fd, dev_t device, ino_t inode) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

bool SearchActive() {
    return g_bSearchActive.load(std::memory_order_relaxed) != 0;
}

const dirent64* Entry(const std::vector<char>& buffer, std::size_t offset) {
    return reinterpret_cast<const dirent64*>(buffer.data() + offset);
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// One folder on the walk's stack.
struct Level {
    std::size_t begin;   // offset in the entry buffer of this folder's first entry
    std::size_t next;    // offset of the next entry to take
    std::size_t end;     // offset just past this folder's entries
    std::size_t lastDir; // offset of its last subfolder entry, or kNone
    std::size_t pathLength;
    int fd; // open while this folder is the one being walked; -1 when lost
    // Known once a child has to find its way back here through "..".
    bool identityKnown = false;
    dev_t device = 0;
    ino_t inode = 0;
    // The parent needs its descriptor after this folder, so this folder reopens it on the
    // way out.
    bool reopenParent = false;
};

// Reads every entry of the folder open at fd into buffer after used, and makes every entry's
// type known (a file system may leave it unknown; lstat then tells, links not followed).
// A failed read ends the folder like its end does. Returns the level, its descriptor kept.
Level ReadEntries(int fd, std::vector<char>& buffer, std::size_t& used, std::size_t pathLength) {
    const std::size_t begin = used;
    for (;;) {
        if (buffer.size() - used < kReadChunk)
            buffer.resize(std::max(buffer.size() * 2, used + kReadChunk));
        const ssize_t count = ::getdents64(fd, buffer.data() + used, buffer.size() - used);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        used += static_cast<std::size_t>(count);
    }
    Level level{begin, begin, used, kNone, pathLength, fd};
    for (std::size_t offset = begin; offset < used; offset += Entry(buffer, offset)->d_reclen) {
        auto* entry = reinterpret_cast<dirent64*>(buffer.data() + offset);
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                entry->d_type = static_cast<unsigned char>(IFTODT(st.st_mode));
        }
        if (entry->d_type == DT_DIR && !IsDotOrDotDot(entry->d_name))
            level.lastDir = offset;
    }
    return level;
}

} // namespace

int CSearchCore::ScanDirectory(std::string path) {
    const bool wasEmpty = path.empty();
    path.resize(WithoutTrailingSlashes(path).size());
    // An empty path names nothing; "/" trimmed to "" is the root.
    const int topFd = wasEmpty ? -1 : OpenDirectory(path.empty() ? "/" : path.c_str());
    if (topFd < 0)
        return 0;
    if (!SearchActive()) {
        ::close(topFd);
        return 0;
    }

    std::vector<char> buffer;
    std::size_t used = 0;
    std::vector<Level> levels;
    levels.push_back(ReadEntries(topFd, buffer, used, path.size()));
    std::string text;
    auto showText = [&](bool running) {
        FormatStatusFound(text, m_nFilesFound, m_nDirsFound, running);
        m_reporter.SetStatusText(text);
    };
    int result = 1;

    // Leaves the folder on top; the parent, if any, then shows its text for the subfolder
    // entry, as after every entry.
    auto leave = [&](bool readToEnd) {
        Level& child = levels.back();
        int parentFd = -1;
        if (child.reopenParent && child.fd >= 0 && SearchActive()) {
            const Level& parent = levels[levels.size() - 2];
            parentFd = OpenSubdirectory(child.fd, "..");
            if (parentFd >= 0 && !SameDirectory(parentFd, parent.device, parent.inode)) {
                // Moved while we were below it: try its path, which must still be that folder.
                ::close(parentFd);
                const std::string parentPath =
                    parent.pathLength == 0 ? "/" : path.substr(0, parent.pathLength);
                parentFd = parentPath.size() < PATH_MAX ? OpenDirectory(parentPath.c_str()) : -1;
                if (parentFd >= 0 && !SameDirectory(parentFd, parent.device, parent.inode)) {
                    ::close(parentFd);
                    parentFd = -1;
                }
            }
        }
        if (child.fd >= 0)
            ::close(child.fd);
        const bool reopened = child.reopenParent;
        used = child.begin;
        levels.pop_back();
        result = readToEnd ? 1 : 0;
        if (!levels.empty()) {
            if (reopened)
                levels.back().fd = parentFd;
            showText(true);
        }
    };

    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.end) {
            showText(false);
            leave(true);
            continue;
        }
        // The stop test before every entry but the first, which the test after opening covered.
        if (level.next != level.begin && !SearchActive()) {
            leave(false);
            continue;
        }
        const std::size_t offset = level.next;
        const dirent64* entry = Entry(buffer, offset);
        level.next += entry->d_reclen;
        const char* name = entry->d_name;
        if (entry->d_type == DT_REG) {
            ++m_nFilesFound;
            path.resize(level.pathLength);
            path += '/';
            path += name;
            m_saFiles.push_back(path);
        } else if (entry->d_type == DT_DIR && !IsDotOrDotDot(name)) {
            ++m_nDirsFound;
            const int childFd = level.fd >= 0 ? OpenSubdirectory(level.fd, name) : -1;
            if (childFd >= 0 && !SearchActive()) {
                ::close(childFd);
            } else if (childFd >= 0) {
                // The parent needs its descriptor again to open a later subfolder, or to
                // find its own parent when it is left in turn.
                const bool reopenParent =
                    (level.lastDir != kNone && offset < level.lastDir) || level.reopenParent;
                struct stat st;
                if (reopenParent && !level.identityKnown && ::fstat(level.fd, &st) == 0) {
                    level.identityKnown = true;
                    level.device = st.st_dev;
                    level.inode = st.st_ino;
                }
                // Without its identity the parent could not be found again safely: it then
                // stays open, which only a failing fstat can cause.
                if (!reopenParent || level.identityKnown) {
                    ::close(level.fd);
                    level.fd = -1;
                }
                path.resize(level.pathLength);
                path += '/';
                path += name;
                Level child = ReadEntries(childFd, buffer, used, path.size());
                child.reopenParent = reopenParent && level.fd < 0;
                levels.push_back(child);
                continue;
            }
        }
        showText(true);
    }
    return result;
}
