#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Paths to numbers for a million paths at a time: open addressing in one table sized once for
// the most paths it will hold, each slot with part of its path's hash, so that a probe reads a
// path only when the hashes agree. A node-based map costs an allocation per path and several
// times the probes' time. A caller that knows the paths to come hashes them first and asks for
// their slots ahead (Prefetch), so that the table's cache misses overlap.
//
// The paths are not copied: each must stay in place for the life of the index.
class CPathIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // For at most `most` paths.
    explicit CPathIndex(std::size_t most);

    static std::uint64_t HashOf(std::string_view path);
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }

    // The number of the path (how many paths came before it), or kNone.
    std::uint32_t Find(std::string_view path, std::uint64_t hash) const;
    std::uint32_t Find(std::string_view path) const { return Find(path, HashOf(path)); }
    // The number of the path, which it gets when it is new.
    std::uint32_t Insert(std::string_view path, std::uint64_t hash);
    std::size_t Count() const { return m_paths.size(); }

private:
    struct Slot {
        std::uint32_t number = kNone;
        std::uint32_t tag = 0; // the hash's upper half
    };

    // The slot holding the path, or the empty one where it would go.
    std::size_t SlotOf(std::string_view path, std::uint64_t hash) const;

    std::vector<Slot> m_slots;
    std::size_t m_mask;
    std::vector<std::string_view> m_paths; // by number
};
