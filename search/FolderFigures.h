#pragma once

#include "FolderCopies.h"
#include "FolderPairs.h"
#include "FolderTree.h"
#include "PackedStringList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CResultGroups;
class CSearchCore;

// What a folder's duplicates waste: a duplicate counts in the folder it lies in and in every
// folder above it, never where its original lies.
struct CFolderWaste {
    std::int64_t wastedBytes = 0; // of the duplicates in it and below it
    std::int64_t ownWastedBytes = 0;
    std::int64_t duplicates = 0; // in it and below it
};

// Where a run's wasted space lies: every folder's wasted bytes, the folders ranked by them, and
// the pairs of folders that hold copies of each other's files. Taken from the scan's folders and
// the records as they are at construction, and kept apart from them, so that the figures stay
// whole while the records change or a new run begins (record indexes then name other records).
class CFolderFigures {
public:
    static constexpr std::uint32_t kNone = CFolderTree::kNone;

    // From the core's folders and records; another thread than the run's holds LockRecords().
    CFolderFigures(const CSearchCore& core, const CResultGroups& groups);
    // From folders and the file list they were scanned into, with the core's records.
    CFolderFigures(const CFolderTree& tree, const CPackedStringList& files, const CSearchCore& core,
                   const CResultGroups& groups);

    const CFolderTree& Tree() const { return m_tree; }
    std::size_t FolderCount() const { return m_tree.Count(); }
    // The path of a folder with a file below it, "/" for the root; empty for other folders.
    std::string_view PathOf(std::uint32_t f) const { return m_paths[f]; }
    // Its last name; a search path's folder whole.
    std::string_view NameOf(std::uint32_t f) const;
    const CFolderWaste& WasteOf(std::uint32_t f) const { return m_waste[f]; }

    // The folders holding wasted space, the most first.
    const std::vector<std::uint32_t>& Ranked() const { return m_ranked; }
    // The folders right below f (the search paths' folders for kNone) that hold wasted space,
    // the most first.
    std::vector<std::uint32_t> WastefulChildren(std::uint32_t f) const;
    // The records of the duplicates in f and below it.
    std::vector<int> RecordsBelow(std::uint32_t f) const;

    const std::vector<CFolderPair>& Pairs() const { return m_pairs; }
    std::size_t FullCopies() const;
    // The records of the duplicates that make up pair p's sharing.
    std::vector<int> RecordsOfPair(std::size_t p) const;

    std::int64_t WastedBytes() const { return m_wastedBytes; }

private:
    CFolderTree m_tree;
    CFolderCopies m_copies;
    CPackedStringList m_paths;
    std::vector<CFolderWaste> m_waste;
    std::vector<std::uint32_t> m_ranked;
    std::vector<CFolderPair> m_pairs;
    std::int64_t m_wastedBytes = 0;
};
