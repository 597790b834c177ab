#pragma once

#include <cstdint>
#include <vector>

class CFolderAncestry;
class CFolderCopies;
class CFolderTree;

// One folder of a pair: how much of what lies below it has a copy below the other folder.
struct CFolderPairSide {
    std::uint32_t folder = 0;
    std::int64_t sharedFiles = 0;
    std::int64_t sharedBytes = 0;
};

// Two folders, neither below the other, that hold copies of each other's files. a is the one
// the scan entered first. A full copy: every file below each of them (by the folder totals,
// so an extra file or one that could not be read rules it out) has a copy below the other.
// Empty files are copies of each other.
struct CFolderPair {
    CFolderPairSide a;
    CFolderPairSide b;
    bool fullCopy = false;
};

// The pairs of the tree, most shared bytes of b first. Only the highest pairs are given: two
// folders right below the folder that holds both copies of a file stand for every pair below
// them, narrowed down to the folders that hold all they share, and a full copy lower down is
// given beside them only when they are not a full copy themselves. In time near-linear in the
// copies; the memory grows with the folders and copies, not with pairs of folders.
std::vector<CFolderPair> FindFolderPairs(const CFolderTree& tree, const CFolderAncestry& ancestry,
                                         const CFolderCopies& copies);

// The records of the duplicates that make up the pair's sharing: each below one folder of the
// pair, of a file with a copy below the other.
std::vector<int> PairRecords(const CFolderTree& tree, const CFolderCopies& copies,
                             const CFolderPair& pair);
