#include "FolderCopies.h"

#include "PackedStringList.h"
#include "ResultGroups.h"
#include "SearchCore.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// The folder a file's path lies in, by the folder's path; the last answer is kept, since the
// records of one original often come from one folder.
class FolderByPath {
public:
    FolderByPath(const CFolderTree& tree, const CPackedStringList& files) {
        m_folders.reserve(tree.Count());
        for (std::size_t f = 0; f < tree.Count(); ++f)
            if (tree[f].FilesBelow() > 0)
                m_folders.emplace(tree.PathOf(f, files), static_cast<std::uint32_t>(f));
    }

    std::uint32_t FolderOf(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos)
            return CFolderTree::kNone;
        const std::string_view folder = path.substr(0, slash);
        if (m_lastFolder != CFolderTree::kNone && folder == m_lastPath)
            return m_lastFolder;
        const auto at = m_folders.find(folder);
        if (at == m_folders.end())
            return CFolderTree::kNone;
        m_lastPath = at->first;
        m_lastFolder = at->second;
        return m_lastFolder;
    }

private:
    std::unordered_map<std::string_view, std::uint32_t> m_folders;
    std::string_view m_lastPath;
    std::uint32_t m_lastFolder = CFolderTree::kNone;
};

} // namespace

CFolderCopies::CFolderCopies(const CFolderTree& tree, const CPackedStringList& files,
                             const CSearchCore& core, const CResultGroups& groups) {
    FolderByPath folders(tree, files);
    const std::size_t groupCount = groups.Count();
    m_groupSizes.assign(groupCount, 0);
    m_groupStarts.reserve(groupCount + 1);
    m_groupStarts.push_back(0);
    std::vector<std::pair<std::uint32_t, int>> copies; // (folder, record) of one group
    for (std::size_t g = 0; g < groupCount; ++g) {
        copies.clear();
        std::string_view original;
        for (const int k : groups.Records(g)) {
            const std::optional<CRecordView> record = core.Record(k);
            if (!record || !record->Listed())
                continue;
            original = record->original;
            m_groupSizes[g] = record->SizeValue();
            const std::uint32_t f = folders.FolderOf(record->duplicate);
            if (f != CFolderTree::kNone)
                copies.emplace_back(f, k);
        }
        // An original whose duplicates have all gone is no copy of anything.
        if (!original.empty())
            if (const std::uint32_t f = folders.FolderOf(original); f != CFolderTree::kNone)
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
