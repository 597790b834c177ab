/*
 * Numbers paths in the order they are first inserted, with Find and Insert sharing one linear
 * probe.
 */
#include "PathIndex.h"

#include <bit>

#include <xxhash.h>

// For 3 paths this makes 8 slots. More than half stay empty, which is what ends SlotOf's loop, so
// no more than `most` paths may be inserted.
CPathIndex::CPathIndex(std::size_t most)
    : m_slots(std::bit_ceil(2 * most + 2)), m_mask(m_slots.size() - 1) {
    m_paths.reserve(most);
}

std::uint64_t CPathIndex::HashOf(std::string_view path) {
    return XXH3_64bits(path.data(), path.size());
}

std::size_t CPathIndex::SlotOf(std::string_view path, std::uint64_t hash) const {
    // The low bits choose the slot, so the upper half still tells apart paths that collide there.
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
        const Slot& slot = m_slots[at];
        if (slot.number == kNone || (slot.tag == tag && m_paths[slot.number] == path))
            return at;
    }
}

std::uint32_t CPathIndex::Find(std::string_view path, std::uint64_t hash) const {
    return m_slots[SlotOf(path, hash)].number;
}

std::uint32_t CPathIndex::Insert(std::string_view path, std::uint64_t hash) {
    Slot& slot = m_slots[SlotOf(path, hash)];
    if (slot.number == kNone) {
        slot = {static_cast<std::uint32_t>(m_paths.size()), static_cast<std::uint32_t>(hash >> 32)};
        m_paths.push_back(path);
    }
    return slot.number;
}
