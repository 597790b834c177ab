#pragma once

#include "ResultActions.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CSearchCore;

// The records of a run gathered by original: a group is an original with every duplicate of it,
// each duplicate's record in the order found, and the groups in the order their first record
// was found. An empty file's record names no original and is in no group. Computed once, in
// time linear in the records; a record blanked since (its row removed, its file freed) stays in
// its group, and the readers of a group pass over it.
class CResultGroups {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    CResultGroups() = default;
    // From the core's records as they are now; another thread than the run's holds
    // LockRecords() meanwhile.
    explicit CResultGroups(const CSearchCore& core);

    std::size_t Count() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    // The records of group g, in the order found.
    std::span<const int> Records(std::size_t g) const {
        return {m_records.data() + m_starts[g], m_records.data() + m_starts[g + 1]};
    }
    // The group record k belongs to, or kNone.
    std::size_t GroupOf(int k) const {
        if (k < 0 || static_cast<std::size_t>(k) >= m_groupOf.size() ||
            m_groupOf[static_cast<std::size_t>(k)] == kNoGroup)
            return kNone;
        return m_groupOf[static_cast<std::size_t>(k)];
    }

private:
    static constexpr std::uint32_t kNoGroup = 0xFFFFFFFFu;

    std::vector<int> m_records;           // group by group
    std::vector<std::uint32_t> m_starts;  // group g's records: [m_starts[g], m_starts[g + 1])
    std::vector<std::uint32_t> m_groupOf; // per record
};

// The copies of group g that are still listed: its original, then each duplicate still
// listed, in the order found; none when no duplicate is listed.
std::vector<CMatchedFile> CopiesOf(const CSearchCore& core, const CResultGroups& groups,
                                   std::size_t g);
// The acts that free the copies at `freed` (indexes into copies, keeper excluded) against
// copies[keeper], in the order given but the original's last.
std::vector<CFreeAct> GroupActs(const CResultGroups& groups, std::size_t g,
                                const std::vector<CMatchedFile>& copies, std::size_t keeper,
                                std::span<const std::size_t> freed);

// What a group holds now: its copies (the original and each duplicate still listed) and the
// bytes all but one of them waste.
struct CGroupFigures {
    std::int64_t copies = 0;
    std::int64_t size = 0; // of each copy
    std::int64_t wastedBytes = 0;
};
CGroupFigures FiguresOf(const CSearchCore& core, const CResultGroups& groups, std::size_t g);
