/*
 * Sums the bytes of duplicate records by folder, carries the sums up the tree, ranks the folders
 * and has the folder pairs found, all in the constructor. The methods then only read those
 * results, by folder number or pair index. Much rests on the folder order: a parent comes before
 * the folders below it, and a folder with all below it is one range ending at its end.
 */
#include "FolderFigures.h"

#include "FolderAncestry.h"
#include "PathParts.h"
#include "SearchCore.h"

#include <algorithm>
#include <tuple>

CFolderFigures::CFolderFigures(const CSearchCore& core, const CResultGroups& groups)
    : CFolderFigures(core.Folders(), core.m_saFiles, core, groups) {}

CFolderFigures::CFolderFigures(const CFolderTree& tree, const CPackedStringList& files,
                               const CSearchCore& core, const CResultGroups& groups)
    : m_tree(tree), m_copies(tree, files, core, groups), m_waste(tree.Count()) {
    const std::size_t count = m_tree.Count();
    m_paths.reserve(count);
    for (std::size_t f = 0; f < count; ++f) {
        const std::string_view path = m_tree.PathOf(f, files);
        // Every folder gets an entry, even an empty one, since paths are looked up by folder
        // number.
        m_paths.push_back(path.empty() && m_tree[f].FilesBelow() > 0 ? "/" : path);
    }

    for (std::uint32_t f = 0; f < count; ++f) {
        CFolderWaste& waste = m_waste[f];
        for (std::size_t at = m_copies.Begin(f); at < m_copies.Begin(f + 1); ++at)
            if (m_copies.RecordAt(at) != CFolderCopies::kOriginal) {
                waste.ownWastedBytes += m_copies.SizeOf(m_copies.GroupAt(at));
                ++waste.duplicates;
            }
        waste.wastedBytes = waste.ownWastedBytes;
    }
    // Going backwards, a folder's totals are complete before they go to its parent: with 0 above 1
    // above 2, 10 bytes in 2 reach 1 first, then 0.
    for (std::size_t f = count; f-- > 0;) {
        const std::uint32_t parent = m_tree[f].parent;
        if (parent == kNone) {
            // Top folders alone are summed, as their totals already hold everything below them.
            m_wastedBytes += m_waste[f].wastedBytes;
            continue;
        }
        m_waste[parent].wastedBytes += m_waste[f].wastedBytes;
        m_waste[parent].duplicates += m_waste[f].duplicates;
    }
    for (std::uint32_t f = 0; f < count; ++f)
        if (m_waste[f].wastedBytes > 0)
            m_ranked.push_back(f);
    std::sort(m_ranked.begin(), m_ranked.end(), [&](std::uint32_t a, std::uint32_t b) {
        // Negated bytes put the largest first; equal ones keep folder order.
        return std::pair(-m_waste[a].wastedBytes, a) < std::pair(-m_waste[b].wastedBytes, b);
    });

    // The ancestry is needed only during the search.
    m_pairs = FindFolderPairs(m_tree, CFolderAncestry(m_tree), m_copies);
}

std::string_view CFolderFigures::NameOf(std::uint32_t f) const {
    const std::string_view path = m_paths[f];
    if (m_tree[f].parent == kNone)
        return path;
    return NameOfPath(path);
}

std::vector<std::uint32_t> CFolderFigures::WastefulChildren(std::uint32_t f) const {
    std::vector<std::uint32_t> children;
    const std::uint32_t begin = f == kNone ? 0 : f + 1;
    const std::uint32_t end =
        f == kNone ? static_cast<std::uint32_t>(m_tree.Count()) : m_tree[f].end;
    // Stepping to c's end skips all below c: if folder 1 ends at 4, the next child is 4.
    for (std::uint32_t c = begin; c < end; c = m_tree[c].end)
        if (m_waste[c].wastedBytes > 0)
            children.push_back(c);
    std::sort(children.begin(), children.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::pair(-m_waste[a].wastedBytes, a) < std::pair(-m_waste[b].wastedBytes, b);
    });
    return children;
}

// Records come folder by folder, not in ascending record order.
std::vector<int> CFolderFigures::RecordsBelow(std::uint32_t f) const {
    std::vector<int> records;
    for (std::size_t at = m_copies.Begin(f); at < m_copies.Begin(m_tree[f].end); ++at)
        if (const int k = m_copies.RecordAt(at); k != CFolderCopies::kOriginal)
            records.push_back(k);
    return records;
}

std::size_t CFolderFigures::FullCopies() const {
    return static_cast<std::size_t>(std::count_if(
        m_pairs.begin(), m_pairs.end(), [](const CFolderPair& pair) { return pair.fullCopy; }));
}

std::vector<int> CFolderFigures::RecordsOfPair(std::size_t p) const {
    return PairRecords(m_tree, m_copies, m_pairs[p]);
}
