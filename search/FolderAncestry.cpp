#include "FolderAncestry.h"

#include <algorithm>

// A folder's jump skips as far as its parent's jump did twice over when those two skips were
// of one length, else only to the parent: the skips then run 1, 1, 3, 1, 1, 3, 7, ... as in a
// skew binary number, and a walk up from any folder to any folder above it needs at most about
// twice the logarithm of the depth steps.
CFolderAncestry::CFolderAncestry(const CFolderTree& tree)
    : m_tree(tree), m_depth(tree.Count()), m_parent(tree.Count()), m_jump(tree.Count()) {
    for (std::uint32_t f = 0; f < tree.Count(); ++f) {
        const std::uint32_t p = tree[f].parent;
        if (p == kNone) {
            m_depth[f] = 0;
            m_parent[f] = m_jump[f] = f;
            continue;
        }
        m_parent[f] = p;
        m_depth[f] = m_depth[p] + 1;
        const std::uint32_t j = m_jump[p];
        m_jump[f] = m_depth[p] - m_depth[j] == m_depth[j] - m_depth[m_jump[j]] ? m_jump[j] : p;
    }
}

std::uint32_t CFolderAncestry::Common(std::uint32_t a, std::uint32_t b) const {
    if (a > b)
        std::swap(a, b);
    // Folders come in the order entered, so a folder holding b and above a is a's ancestor.
    std::uint32_t f = a;
    while (!m_tree.Contains(f, b)) {
        if (m_parent[f] == f)
            return kNone;
        f = m_tree.Contains(m_jump[f], b) ? m_parent[f] : m_jump[f];
    }
    return f;
}

std::uint32_t CFolderAncestry::AtDepth(std::uint32_t f, std::uint32_t depth) const {
    while (m_depth[f] > depth)
        f = m_depth[m_jump[f]] >= depth ? m_jump[f] : m_parent[f];
    return f;
}
