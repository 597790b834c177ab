/*
 * Records the scan's folders as index ranges and later sums file sizes over them. Enter and Leave
 * must come in nested pairs, with m_open as the stack of folders not yet left; Leave closes the
 * ranges that PathOf and AddSizes read, so both need the folders to have been left.
 */
#include "FolderTree.h"

#include "PackedStringList.h"

std::string_view CFolderTree::PathOf(std::size_t f, const CPackedStringList& files) const {
    const Folder& folder = m_folders[f];
    // Without files, firstFile is the index of a file found later elsewhere, or past the end of
    // the list.
    if (folder.FilesBelow() == 0)
        return {};
    return files[folder.firstFile].substr(0, folder.pathLength);
}

void CFolderTree::Clear() {
    m_folders.clear();
    m_open.clear();
}

void CFolderTree::Enter(std::size_t pathLength, std::size_t filesFound) {
    Folder folder;
    folder.parent = m_open.empty() ? kNone : m_open.back();
    folder.firstFile = static_cast<std::uint32_t>(filesFound);
    folder.pathLength = static_cast<std::uint32_t>(pathLength);
    // The new folder's index is the count before it is added, so this must come before the
    // push_back.
    m_open.push_back(static_cast<std::uint32_t>(m_folders.size()));
    m_folders.push_back(folder);
}

void CFolderTree::Leave(std::size_t filesFound) {
    Folder& folder = m_folders[m_open.back()];
    folder.end = static_cast<std::uint32_t>(m_folders.size());
    folder.endFile = static_cast<std::uint32_t>(filesFound);
    m_open.pop_back();
}

void CFolderTree::AddSizes(const std::vector<std::int64_t>& sizes, std::size_t sized) {
    const auto addOwn = [&](Folder& folder, std::uint32_t begin, std::uint32_t end) {
        // Files of unknown size or past sized are counted here, but add neither bytes nor empty
        // files.
        folder.ownFiles += end - begin;
        for (std::uint32_t i = begin; i < end && i < sized; ++i) {
            if (sizes[i] > 0)
                folder.ownBytes += sizes[i];
            else if (sizes[i] == 0)
                ++folder.emptyFilesBelow;
        }
    };
    // A folder's own files are its range less the ranges of the folders right below it.
    for (std::uint32_t f = 0; f < m_folders.size(); ++f) {
        Folder& folder = m_folders[f];
        folder.ownFiles = 0;
        folder.ownBytes = 0;
        folder.emptyFilesBelow = 0;
        std::uint32_t cursor = folder.firstFile;
        // Steps from child to child by jumping to each one's end. With files [0, 10) and one child
        // holding [3, 7), the own files are 0 to 2 and 7 to 9, six in all.
        for (std::uint32_t c = f + 1; c < folder.end; c = m_folders[c].end) {
            addOwn(folder, cursor, m_folders[c].firstFile);
            cursor = m_folders[c].endFile;
        }
        addOwn(folder, cursor, folder.endFile);
        folder.bytesBelow = folder.ownBytes;
    }
    // Children come after their parents: summed from the last folder up.
    for (std::size_t f = m_folders.size(); f-- > 0;) {
        const Folder& folder = m_folders[f];
        if (folder.parent == kNone)
            continue;
        m_folders[folder.parent].bytesBelow += folder.bytesBelow;
        m_folders[folder.parent].emptyFilesBelow += folder.emptyFilesBelow;
    }
}
