#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CPackedStringList;

// The folders a run's scan entered, in the order entered, with the files they hold. The scan
// is depth first, so the folders below a folder are the ones after it up to its end, and the
// files of a folder and of every folder below it are one range of the scan's file list: each
// folder costs a few numbers, however many files it holds, and its path is the start of each
// of those files' paths. The byte counts come from the size pass.
//
// Every name found counts as a file where it lies, a second name of one file (a hard link)
// too, and a file whose size could not be told counts with no bytes: these totals say what a
// folder holds, against which a folder is said to be a full copy of another only when every
// one of its files has a copy there.
class CFolderTree {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Folder {
        std::uint32_t parent = kNone;
        std::uint32_t end = 0; // past its last folder below
        // Its files and those below it: [firstFile, endFile) of the scan's file list.
        std::uint32_t firstFile = 0;
        std::uint32_t endFile = 0;
        std::uint32_t pathLength = 0;
        std::uint32_t ownFiles = 0;
        std::uint32_t emptyFilesBelow = 0;
        std::int64_t ownBytes = 0;
        std::int64_t bytesBelow = 0;

        std::uint32_t FilesBelow() const { return endFile - firstFile; }
    };

    std::size_t Count() const { return m_folders.size(); }
    const Folder& operator[](std::size_t f) const { return m_folders[f]; }
    // Whether folder b is folder a or lies below it.
    bool Contains(std::uint32_t a, std::uint32_t b) const { return a <= b && b < m_folders[a].end; }
    // The folder's path as the scan gave it ("" for "/"), taken from the first file below it;
    // empty for a folder with no file below it.
    std::string_view PathOf(std::size_t f, const CPackedStringList& files) const;

    void Clear();
    // The scan has entered a folder whose path has this length, with this many files found
    // before it; it becomes the current folder, below the one before.
    void Enter(std::size_t pathLength, std::size_t filesFound);
    // The scan has left the current folder with this many files found.
    void Leave(std::size_t filesFound);
    // The sizes of the files, from the size pass: sizes[i] for file i < sized, -1 where its
    // size could not be told. Files from sized on (a run stopped in the size pass) count
    // with no bytes.
    void AddSizes(const std::vector<std::int64_t>& sizes, std::size_t sized);

private:
    std::vector<Folder> m_folders;
    std::vector<std::uint32_t> m_open; // the folders the scan is in, the current one last
};
