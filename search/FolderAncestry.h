#pragma once

#include "FolderTree.h"

#include <cstdint>
#include <vector>

// Which folder lies above which, asked a million times: each folder keeps its depth and one
// jump pointer to a folder above it, placed so that any walk up takes steps in number the
// logarithm of the depth (E. W. Myers's jump pointers, 1983). Folders of different search
// paths have no folder above both of them.
class CFolderAncestry {
public:
    static constexpr std::uint32_t kNone = CFolderTree::kNone;

    explicit CFolderAncestry(const CFolderTree& tree);

    std::uint32_t Depth(std::uint32_t f) const { return m_depth[f]; }
    // The lowest folder that is or holds both a and b, or kNone when they lie in different
    // search paths.
    std::uint32_t Common(std::uint32_t a, std::uint32_t b) const;
    // The folder at this depth that is f or lies above it; depth at most f's.
    std::uint32_t AtDepth(std::uint32_t f, std::uint32_t depth) const;

private:
    const CFolderTree& m_tree;
    std::vector<std::uint32_t> m_depth;
    // A top folder is its own parent and jump here.
    std::vector<std::uint32_t> m_parent;
    std::vector<std::uint32_t> m_jump;
};
