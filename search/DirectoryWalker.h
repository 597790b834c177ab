#pragma once

#include <cstddef>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Walks a folder tree depth first, one folder at a time, each folder's entries in the order
// the file system lists them. The caller takes the current folder's entries one by one,
// enters the subfolders it wants and leaves each folder when it is done with it.
//
// A folder's entries are read into memory when it is entered, so a folder needs its
// descriptor only to open its subfolders and to find its parent again. The current folder and
// its parent stay open; entering a subfolder closes the folder two levels above it, which is
// found again through the ".." of the folder between them when that one is left (a folder
// that a subfolder could be opened in can be searched, so its ".." opens), or else by its
// path, and in either case must still be the same folder. So at most three descriptors
// are open at any depth; folders are opened relative to their parent, so paths of any length
// are walked; a folder that can be listed but not entered never has to lead the way back.
// The walk keeps its own stack instead of recursing: depth is bounded by memory only.
class CFolderPrefetch;

class CDirectoryWalker {
public:
    // With a prefetch, each folder's subfolders after its first are handed to it as the folder
    // is read.
    explicit CDirectoryWalker(CFolderPrefetch* prefetch = nullptr) : m_prefetch(prefetch) {}
    ~CDirectoryWalker();
    CDirectoryWalker(const CDirectoryWalker&) = delete;
    CDirectoryWalker& operator=(const CDirectoryWalker&) = delete;

    // Room for one getdents64 call; the kernel fills what fits.
    static constexpr std::size_t kReadChunk = 32768;

    // Opens and reads the top folder: a path without trailing '/', "" standing for "/".
    // False when it cannot be opened.
    bool EnterTop(std::string path);
    // Opens and reads the subfolder of the current folder named name (never through a
    // symbolic link), which becomes the current folder. False when it cannot be opened.
    bool Enter(const char* name);
    // Closes the current folder; its parent, if any, is the current folder again.
    void Leave();

    // "." and "..", which every folder may list and which are never walked into.
    static bool IsDotOrDotDot(const char* name) {
        return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    }

    bool InFolder() const { return !m_levels.empty(); }
    // Whether the current folder's entries are all taken, or none of them yet.
    bool AtEnd() const { return m_levels.back().next == m_levels.back().end; }
    bool AtFirstEntry() const { return m_levels.back().next == m_levels.back().begin; }
    // The current folder's next entry; its type is known unless a status query failed.
    const dirent64& TakeEntry() {
        Level& level = m_levels.back();
        const auto* entry = reinterpret_cast<const dirent64*>(m_entries.get() + level.next);
        level.next += entry->d_reclen;
        return *entry;
    }

    // The length of the current folder's path.
    std::size_t PathLength() const { return m_levels.back().pathLength; }
    // The full path of the named entry of the current folder, valid until the next call.
    const std::string& PathOf(const char* name) {
        m_path.resize(m_levels.back().pathLength);
        m_path += '/';
        m_path += name;
        return m_path;
    }
    // The device of the file system of the top folder.
    dev_t TopDevice() const { return m_topDevice; }
    // The status of the named entry of the current folder, links not followed.
    bool StatusOf(const char* name, struct stat& status) const;

private:
    struct Level {
        std::size_t begin;   // offset in m_entries of this folder's first entry
        std::size_t next;    // offset of the next entry to take
        std::size_t end;     // offset just past this folder's entries
        std::size_t lastDir; // offset of its last subfolder entry, or kNone
        std::size_t pathLength;
        int fd; // -1 while closed two levels up, or lost
        // Known once a folder below has to find its way back here.
        bool identityKnown = false;
        dev_t device = 0;
        ino_t inode = 0;
        // Its parent was closed and is needed again: leaving this folder reopens it.
        bool reopenParent = false;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void Push(int fd, std::size_t pathLength);
    // Room for kReadChunk more bytes after m_used. The buffer grows without being cleared and
    // copies only what it holds, so that a walk of one empty folder (each search path has a
    // walk of its own) costs no more than its own entries.
    void MakeRoom();
    // Whether the folder still needs its descriptor after the subfolder it is walking.
    static bool NeededAgain(const Level& level);
    // Closes the parent of the current folder where it can be found again, as it can now.
    void CloseParent();
    // The parent of the current folder, opened again; -1 when it is gone.
    int ReopenParent() const;

    CFolderPrefetch* const m_prefetch;
    std::vector<const char*> m_subfolders; // handed to the prefetch, reused
    std::string m_path;
    dev_t m_topDevice = 0;
    std::unique_ptr<char[]> m_entries;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    std::vector<Level> m_levels;
};
