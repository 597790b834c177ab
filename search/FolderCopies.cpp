#include "FolderCopies.h"

#include "PackedStringList.h"
#include "PathIndex.h"
#include "RecordSize.h"
#include "ResultGroups.h"
#include "SearchCore.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The folder a file's path lies in, by the folder's path. The caller keeps the last answer for
// each kind of path it asks about: the duplicates of one folder and the originals of one
// folder are mostly recorded one after another.
class FolderByPath {
public:
    struct Last {
        std::string_view path;
        std::uint32_t folder = CFolderTree::kNone;
    };

    FolderByPath(const CFolderTree& tree, const CPackedStringList& files) : m_index(tree.Count()) {
        for (std::size_t f = 0; f < tree.Count(); ++f)
            if (tree[f].FilesBelow() > 0) {
                // A path met again keeps its first folder.
                const std::string_view path = tree.PathOf(f, files);
                if (m_index.Insert(path, CPathIndex::HashOf(path)) == m_folders.size())
                    m_folders.push_back(static_cast<std::uint32_t>(f));
            }
    }

    std::uint32_t FolderOf(std::string_view path, Last& last) const {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos)
            return CFolderTree::kNone;
        const std::string_view folder = path.substr(0, slash);
        if (last.folder != CFolderTree::kNone && folder == last.path)
            return last.folder;
        const std::uint32_t number = m_index.Find(folder);
        if (number == CPathIndex::kNone)
            return CFolderTree::kNone;
        last = {folder, m_folders[number]};
        return last.folder;
    }

private:
    CPathIndex m_index;
    std::vector<std::uint32_t> m_folders; // by the index's numbers
};

} // namespace

CFolderCopies::CFolderCopies(const CFolderTree& tree, const CPackedStringList& files,
                             const CSearchCore& core, const CResultGroups& groups) {
    const FolderByPath folders(tree, files);
    FolderByPath::Last lastDuplicate, lastOriginal;
    const std::size_t groupCount = groups.Count();
    m_groupSizes.assign(groupCount, 0);
    m_groupStarts.reserve(groupCount + 1);
    m_groupStarts.push_back(0);
    // Every record and one original per group at most; what is left unused is never touched.
    const std::size_t most = core.RecordCount() + groupCount;
    m_folderOfCopy.reserve(most);
    m_recordOfCopy.reserve(most);
    std::vector<std::pair<std::uint32_t, int>> copies; // (folder, record) of one group
    for (std::size_t g = 0; g < groupCount; ++g) {
        copies.clear();
        std::string_view original, size;
        for (const int k : groups.Records(g)) {
            const std::optional<CRecordView> record = core.Record(k);
            if (!record || !record->Listed())
                continue;
            original = record->original;
            size = record->size;
            const std::uint32_t f = folders.FolderOf(record->duplicate, lastDuplicate);
            if (f != CFolderTree::kNone)
                copies.emplace_back(f, k);
        }
        if (!size.empty())
            m_groupSizes[g] = RecordSizeValue(size);
        // An original whose duplicates have all gone is no copy of anything.
        if (!original.empty())
            if (const std::uint32_t f = folders.FolderOf(original, lastOriginal);
                f != CFolderTree::kNone)
                copies.emplace_back(f, kOriginal);
        std::sort(copies.begin(), copies.end());
        for (const auto& [f, k] : copies) {
            m_folderOfCopy.push_back(f);
            m_recordOfCopy.push_back(k);
        }
        m_groupStarts.push_back(static_cast<std::uint32_t>(m_folderOfCopy.size()));
    }

    // Folder by folder, each folder's copies in the order of their groups.
    m_folderStarts.assign(tree.Count() + 1, 0);
    for (const std::uint32_t f : m_folderOfCopy)
        ++m_folderStarts[f + 1];
    for (std::size_t f = 0; f < tree.Count(); ++f)
        m_folderStarts[f + 1] += m_folderStarts[f];
    std::vector<std::uint32_t> next(m_folderStarts.begin(), m_folderStarts.end() - 1);
    m_groupAt.resize(m_folderOfCopy.size());
    m_recordAt.resize(m_folderOfCopy.size());
    for (std::size_t g = 0; g < groupCount; ++g)
        for (std::uint32_t c = m_groupStarts[g]; c < m_groupStarts[g + 1]; ++c) {
            const std::uint32_t at = next[m_folderOfCopy[c]]++;
            m_groupAt[at] = static_cast<std::uint32_t>(g);
            m_recordAt[at] = m_recordOfCopy[c];
        }
}
