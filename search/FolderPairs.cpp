#include "FolderPairs.h"

#include "FolderAncestry.h"
#include "FolderCopies.h"
#include "FolderTree.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <unordered_map>

// Order of work. Folders come in the order the scan entered them, so a folder and the folders
// below it are one range, and so are their copies in the folder-ordered list.
//
//  1. Each group's copies, in folder order, are taken two by two as they follow each other.
//     Two copies in folders that lie apart meet at the lowest folder holding both (or at no
//     folder, in two search paths): the two folders right below it, one towards each copy,
//     make a candidate pair. Taking only neighbours bounds the candidates by the copies, yet
//     links every two folders of a group through those between them.
//  2. A candidate pair's sharing is counted exactly from the side with fewer copies: for each
//     of its copies, whether its group has a copy in the other side's range (a binary search
//     in the group's folder-ordered copies, once per group). Each side is then narrowed to the
//     lowest folder holding all it shares, and raised again past folders that hold nothing
//     more (a folder with only that folder in it), so the pair names the folders that hold the
//     copies, as high up as holds nothing else.
//  3. Full copies lower down, which a pair of step 2 may hide (two folders may share one small
//     file besides a subfolder that is a full copy of another): a folder whose every file is a
//     copy gets a hash of the set of groups it holds, summed up the tree without counting a
//     group twice (each copy adds its group's hash to its folder, and the folder where two
//     neighbouring copies meet takes it off again). Folders of one hash, neither below the
//     other, are proposed as full copies, each with the one before it; a proposal is counted
//     exactly as in step 2 and dropped unless it is a full copy that no other full pair
//     holds (a full copy of their parents, the pair of step 2, another proposal).

namespace {

constexpr std::uint32_t kNone = CFolderTree::kNone;

// A well-mixed 64-bit value for each group, so that sums of them tell sets apart.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// What one side of a pair shares, and the first and last folder (in the order entered) that
// hold some of it.
struct Share {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
    std::uint32_t first = kNone;
    std::uint32_t last = 0;

    void Add(std::uint32_t from, std::uint32_t to, std::int64_t count, std::int64_t size) {
        files += count;
        bytes += count * size;
        Span(from, to);
    }
    void Span(std::uint32_t from, std::uint32_t to) {
        first = std::min(first, from);
        last = std::max(last, to);
    }
};

class CPairFinder {
public:
    CPairFinder(const CFolderTree& tree, const CFolderAncestry& ancestry,
                const CFolderCopies& copies)
        : m_tree(tree), m_ancestry(ancestry), m_copies(copies), m_stamp(copies.GroupCount(), 0),
          m_touches(copies.GroupCount(), 0) {}

    std::vector<CFolderPair> Find() {
        Gather();
        FindHighest();
        FindLowerFullCopies();
        DropFullCopiesInsideOthers();
        std::sort(m_pairs.begin(), m_pairs.end(), [](const CFolderPair& x, const CFolderPair& y) {
            return std::tuple(-x.b.sharedBytes, -x.a.sharedBytes, x.a.folder, x.b.folder) <
                   std::tuple(-y.b.sharedBytes, -y.a.sharedBytes, y.a.folder, y.b.folder);
        });
        return std::move(m_pairs);
    }

private:
    std::uint32_t End(std::uint32_t f) const { return m_tree[f].end; }
    std::size_t CopiesBelow(std::uint32_t f) const {
        return m_copies.Begin(End(f)) - m_copies.Begin(f);
    }
    // Whether every file below f is a copy of some file (an empty file of any empty file).
    bool AllCopies(std::uint32_t f) const {
        const std::size_t copies = CopiesBelow(f);
        return copies > 0 && copies + m_tree[f].emptyFilesBelow == m_tree[f].FilesBelow();
    }
    // The two folders right below where a and b meet, towards each of them; a entered first.
    std::pair<std::uint32_t, std::uint32_t> Apart(std::uint32_t a, std::uint32_t b,
                                                  std::uint32_t common) const {
        const std::uint32_t depth = common == kNone ? 0 : m_ancestry.Depth(common) + 1;
        return {m_ancestry.AtDepth(a, depth), m_ancestry.AtDepth(b, depth)};
    }

    // Step 1, and the set hashes of step 3.
    void Gather() {
        const std::size_t count = m_tree.Count();
        m_hash.assign(count, 0);
        for (std::size_t g = 0; g < m_copies.GroupCount(); ++g)
            AddSet(m_copies.FoldersOf(g), Mix(g), true);
        for (std::uint32_t f = 0; f < count; ++f) {
            std::uint32_t ownEmpty = m_tree[f].emptyFilesBelow;
            for (std::uint32_t c = f + 1; c < End(f); c = End(c))
                ownEmpty -= m_tree[c].emptyFilesBelow;
            if (ownEmpty > 0)
                m_emptyFolders.push_back(f);
        }
        AddSet(m_emptyFolders, Mix(m_copies.GroupCount()), false);
        for (std::size_t f = count; f-- > 0;)
            if (m_tree[f].parent != kNone)
                m_hash[m_tree[f].parent] += m_hash[f];
        std::sort(m_candidates.begin(), m_candidates.end());
        m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()),
                           m_candidates.end());
    }

    void AddSet(std::span<const std::uint32_t> folders, std::uint64_t hash, bool candidates) {
        std::uint32_t previous = kNone;
        for (const std::uint32_t f : folders) {
            if (f == previous)
                continue;
            m_hash[f] += hash;
            if (previous != kNone) {
                const std::uint32_t common = m_ancestry.Common(previous, f);
                if (common != kNone)
                    m_hash[common] -= hash;
                if (candidates && common != previous) {
                    const auto [a, b] = Apart(previous, f, common);
                    // Groups of one pair of folders mostly follow each other.
                    if (m_candidates.empty() || m_candidates.back() != KeyOf(a, b))
                        m_candidates.push_back(KeyOf(a, b));
                }
            }
            previous = f;
        }
    }

    // Step 2's count: what a shares with b and b with a.
    void Measure(std::uint32_t a, std::uint32_t b, Share& sa, Share& sb) {
        ++m_token;
        const auto cost = [&](std::uint32_t f) { return (End(f) - f) + CopiesBelow(f); };
        const bool aSide = cost(a) <= cost(b);
        const std::uint32_t from = aSide ? a : b;
        const std::uint32_t other = aSide ? b : a;
        Share& mine = aSide ? sa : sb;
        Share& theirs = aSide ? sb : sa;
        for (std::uint32_t f = from; f < End(from); ++f)
            for (std::size_t at = m_copies.Begin(f); at < m_copies.Begin(f + 1); ++at) {
                const std::uint32_t g = m_copies.GroupAt(at);
                const std::int64_t size = m_copies.SizeOf(g);
                if (m_stamp[g] != m_token) {
                    m_stamp[g] = m_token;
                    const std::span<const std::uint32_t> folders = m_copies.FoldersOf(g);
                    const auto lo = std::lower_bound(folders.begin(), folders.end(), other);
                    const auto hi = std::lower_bound(lo, folders.end(), End(other));
                    m_touches[g] = lo != hi;
                    if (lo != hi)
                        theirs.Add(*lo, *(hi - 1), hi - lo, size);
                }
                if (m_touches[g])
                    mine.Add(f, f, 1, size);
            }
        // Empty files are copies of each other: where both sides hold some, they are shared.
        if (m_tree[a].emptyFilesBelow > 0 && m_tree[b].emptyFilesBelow > 0) {
            SpanEmpty(a, sa);
            SpanEmpty(b, sb);
        }
    }

    void SpanEmpty(std::uint32_t f, Share& share) const {
        const auto first = std::lower_bound(m_emptyFolders.begin(), m_emptyFolders.end(), f);
        const auto end = std::lower_bound(first, m_emptyFolders.end(), End(f));
        share.Span(*first, *(end - 1));
    }

    // The lowest folder within top that holds all of the share, raised past folders that hold
    // nothing more.
    std::uint32_t Narrow(std::uint32_t top, const Share& share) const {
        std::uint32_t f = m_ancestry.Common(share.first, share.last);
        while (f != top && m_tree[m_tree[f].parent].FilesBelow() == m_tree[f].FilesBelow())
            f = m_tree[f].parent;
        return f;
    }

    CFolderPair Finish(std::uint32_t a, Share sa, std::uint32_t b, Share sb) const {
        const CFolderTree::Folder& fa = m_tree[a];
        const CFolderTree::Folder& fb = m_tree[b];
        if (fa.emptyFilesBelow > 0 && fb.emptyFilesBelow > 0) {
            sa.files += fa.emptyFilesBelow;
            sb.files += fb.emptyFilesBelow;
        }
        CFolderPair pair;
        pair.a = {a, sa.files, sa.bytes};
        pair.b = {b, sb.files, sb.bytes};
        pair.fullCopy = sa.files == fa.FilesBelow() && sa.bytes == fa.bytesBelow &&
                        sb.files == fb.FilesBelow() && sb.bytes == fb.bytesBelow;
        return pair;
    }

    // Step 2.
    void FindHighest() {
        for (const std::uint64_t key : m_candidates) {
            const auto a = static_cast<std::uint32_t>(key >> 32);
            const auto b = static_cast<std::uint32_t>(key);
            Share sa, sb;
            Measure(a, b, sa, sb);
            m_highest.emplace(key, m_pairs.size());
            m_pairs.push_back(Finish(Narrow(a, sa), sa, Narrow(b, sb), sb));
        }
    }

    // Step 3.
    void FindLowerFullCopies() {
        // Only the highest of a chain of folders that each hold only the next.
        std::vector<std::uint32_t> tops;
        for (std::uint32_t f = 0; f < m_tree.Count(); ++f) {
            const std::uint32_t parent = m_tree[f].parent;
            if (AllCopies(f) &&
                (parent == kNone || m_tree[parent].FilesBelow() != m_tree[f].FilesBelow()))
                tops.push_back(f);
        }
        std::sort(tops.begin(), tops.end(), [&](std::uint32_t x, std::uint32_t y) {
            return std::pair(m_hash[x], x) < std::pair(m_hash[y], y);
        });
        for (std::size_t k = 1; k < tops.size(); ++k) {
            const std::uint32_t b = tops[k];
            // Those before it of its hash that hold it are above it; the first that does not
            // lies apart.
            std::size_t at = k;
            while (at > 0 && m_hash[tops[at - 1]] == m_hash[b] && m_tree.Contains(tops[at - 1], b))
                --at;
            if (at > 0 && m_hash[tops[at - 1]] == m_hash[b])
                ProposeFullCopy(tops[at - 1], b);
        }
    }

    void ProposeFullCopy(std::uint32_t a, std::uint32_t b) {
        const std::uint32_t pa = m_tree[a].parent;
        const std::uint32_t pb = m_tree[b].parent;
        if (pa != kNone && pb != kNone && !m_tree.Contains(pa, pb) && !m_tree.Contains(pb, pa) &&
            m_hash[pa] == m_hash[pb] && AllCopies(pa) && AllCopies(pb))
            return;
        const auto [ta, tb] = Apart(a, b, m_ancestry.Common(a, b));
        if (const auto at = m_highest.find(KeyOf(ta, tb)); at != m_highest.end()) {
            const CFolderPair& highest = m_pairs[at->second];
            if (highest.a.folder == a && highest.b.folder == b)
                return;
            if (highest.fullCopy && m_tree.Contains(highest.a.folder, a) &&
                m_tree.Contains(highest.b.folder, b))
                return;
        }
        Share sa, sb;
        Measure(a, b, sa, sb);
        const CFolderPair pair = Finish(a, sa, b, sb);
        // Not one when two sets' hashes only happened to agree.
        if (pair.fullCopy)
            m_pairs.push_back(pair);
    }

    // Two proposals of step 3 may lie one inside the other (they come from sets of different
    // hashes when a folder holds copies of its own files): only the outer one stays. Every
    // pair that holds a pair has its a above or at the other's a, so each pair looks up the
    // full pairs of the folders above its a.
    void DropFullCopiesInsideOthers() {
        std::unordered_multimap<std::uint32_t, std::uint32_t> fullByA;
        for (const CFolderPair& pair : m_pairs)
            if (pair.fullCopy)
                fullByA.emplace(pair.a.folder, pair.b.folder);
        const auto inside = [&](const CFolderPair& pair) {
            for (std::uint32_t a = pair.a.folder; a != kNone; a = m_tree[a].parent) {
                const auto [first, last] = fullByA.equal_range(a);
                for (auto at = first; at != last; ++at)
                    if (m_tree.Contains(at->second, pair.b.folder) &&
                        (a != pair.a.folder || at->second != pair.b.folder))
                        return true;
            }
            return false;
        };
        const auto lower = m_pairs.begin() + static_cast<std::ptrdiff_t>(m_highest.size());
        m_pairs.erase(std::remove_if(lower, m_pairs.end(), inside), m_pairs.end());
    }

    const CFolderTree& m_tree;
    const CFolderAncestry& m_ancestry;
    const CFolderCopies& m_copies;
    // Per group: the last count that looked for it on the other side, and what it found.
    std::vector<std::uint32_t> m_stamp;
    std::vector<char> m_touches;
    std::uint32_t m_token = 0;
    std::vector<std::uint64_t> m_hash;         // per folder: the set of groups below it
    std::vector<std::uint32_t> m_emptyFolders; // those holding empty files of their own
    std::vector<std::uint64_t> m_candidates;   // step 1's pairs, as keys
    std::unordered_map<std::uint64_t, std::size_t> m_highest; // key -> its pair of step 2
    std::vector<CFolderPair> m_pairs;
};

} // namespace

std::vector<CFolderPair> FindFolderPairs(const CFolderTree& tree, const CFolderAncestry& ancestry,
                                         const CFolderCopies& copies) {
    return CPairFinder(tree, ancestry, copies).Find();
}

std::vector<int> PairRecords(const CFolderTree& tree, const CFolderCopies& copies,
                             const CFolderPair& pair) {
    std::vector<int> records;
    const auto sharedWith = [&](std::uint32_t from, std::uint32_t other) {
        for (std::size_t at = copies.Begin(from); at < copies.Begin(tree[from].end); ++at) {
            const int k = copies.RecordAt(at);
            if (k == CFolderCopies::kOriginal)
                continue;
            const std::span<const std::uint32_t> folders = copies.FoldersOf(copies.GroupAt(at));
            const auto lo = std::lower_bound(folders.begin(), folders.end(), other);
            if (lo != folders.end() && *lo < tree[other].end)
                records.push_back(k);
        }
    };
    sharedWith(pair.a.folder, pair.b.folder);
    sharedWith(pair.b.folder, pair.a.folder);
    std::sort(records.begin(), records.end());
    return records;
}
