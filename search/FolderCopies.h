#pragma once

#include "FolderTree.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CPackedStringList;
class CResultGroups;
class CSearchCore;

// Every copy in the result groups (each group's original and the duplicates still listed) with
// the scan's folder it lies in, two ways round: each group's copies by folder, and each folder's
// copies. Folders come in the order entered, so the copies below a folder are one range of the
// second list. A copy in a folder the scan did not enter (records of another run) is left out.
class CFolderCopies {
public:
    // A copy that is a group's original has no record of its own.
    static constexpr int kOriginal = -1;

    // From the records as they are now; another thread than the run's holds LockRecords().
    CFolderCopies(const CFolderTree& tree, const CPackedStringList& files, const CSearchCore& core,
                  const CResultGroups& groups);

    std::size_t GroupCount() const { return m_groupSizes.size(); }
    // The size of each copy of group g.
    std::int64_t SizeOf(std::size_t g) const { return m_groupSizes[g]; }
    // Group g's copies in the order of their folders: the folders, and the records alike.
    std::span<const std::uint32_t> FoldersOf(std::size_t g) const {
        return {m_folderOfCopy.data() + m_groupStarts[g],
                m_folderOfCopy.data() + m_groupStarts[g + 1]};
    }
    std::span<const int> RecordsOf(std::size_t g) const {
        return {m_recordOfCopy.data() + m_groupStarts[g],
                m_recordOfCopy.data() + m_groupStarts[g + 1]};
    }

    // The copies in folder f itself are [Begin(f), Begin(f + 1)) of the folder-ordered list,
    // those below it [Begin(f), Begin(tree[f].end)).
    std::size_t Begin(std::size_t f) const { return m_folderStarts[f]; }
    std::uint32_t GroupAt(std::size_t at) const { return m_groupAt[at]; }
    int RecordAt(std::size_t at) const { return m_recordAt[at]; }

private:
    std::vector<std::int64_t> m_groupSizes;
    std::vector<std::uint32_t> m_groupStarts;
    std::vector<std::uint32_t> m_folderOfCopy; // group by group
    std::vector<int> m_recordOfCopy;
    std::vector<std::uint32_t> m_folderStarts; // one more than the folders
    std::vector<std::uint32_t> m_groupAt;      // folder by folder
    std::vector<int> m_recordAt;
};
