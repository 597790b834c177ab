#include "ResultGroups.h"

#include "SearchCore.h"

#include <bit>
#include <functional>
#include <string_view>

namespace {

// The groups by their originals' paths: an open-addressing table of group numbers, sized once
// for the most groups there can be. A million originals cost a million node allocations in a
// node-based map, several times the time of the probes here.
class OriginalIndex {
public:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    explicit OriginalIndex(std::size_t most) : m_slots(std::bit_ceil(2 * most + 2), kEmpty) {}

    // The group of the original, or the new group `next` when it has none yet.
    std::uint32_t GroupOf(std::string_view original, std::uint32_t next) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = std::hash<std::string_view>{}(original)&mask;; at = (at + 1) & mask) {
            if (m_slots[at] == kEmpty) {
                m_slots[at] = next;
                m_originals.push_back(original);
                return next;
            }
            if (m_originals[m_slots[at]] == original)
                return m_slots[at];
        }
    }

private:
    std::vector<std::uint32_t> m_slots;
    std::vector<std::string_view> m_originals; // per group
};

} // namespace

// A run records every duplicate of one original in that original's turn, one after another, so
// a record nearly always belongs to the group of the record before it; the index is for
// records that came another way (a file of saved results, say).
CResultGroups::CResultGroups(const CSearchCore& core) {
    const std::size_t count = core.RecordCount();
    m_groupOf.assign(count, kNoGroup);
    std::vector<std::uint32_t> sizes; // records per group
    OriginalIndex byOriginal(count);
    std::string_view lastOriginal;
    std::uint32_t lastGroup = kNoGroup;
    for (std::size_t k = 0; k < count; ++k) {
        const CRecordView record = *core.Record(static_cast<int>(k));
        if (record.EmptyFile() || !record.Listed())
            continue;
        if (lastGroup == kNoGroup || record.original != lastOriginal) {
            lastGroup =
                byOriginal.GroupOf(record.original, static_cast<std::uint32_t>(sizes.size()));
            if (lastGroup == sizes.size())
                sizes.push_back(0);
            lastOriginal = record.original;
        }
        m_groupOf[k] = lastGroup;
        ++sizes[lastGroup];
    }
    m_starts.assign(sizes.size() + 1, 0);
    for (std::size_t g = 0; g < sizes.size(); ++g)
        m_starts[g + 1] = m_starts[g] + sizes[g];
    m_records.resize(m_starts.back());
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t k = 0; k < count; ++k)
        if (m_groupOf[k] != kNoGroup)
            m_records[next[m_groupOf[k]]++] = static_cast<int>(k);
}

CGroupFigures FiguresOf(const CSearchCore& core, const CResultGroups& groups, std::size_t g) {
    CGroupFigures figures;
    figures.copies = 1;
    for (const int k : groups.Records(g)) {
        const std::optional<CRecordView> record = core.Record(k);
        if (!record)
            continue;
        figures.size = record->SizeValue();
        if (record->Listed())
            ++figures.copies;
    }
    figures.wastedBytes = figures.size * (figures.copies - 1);
    return figures;
}

std::vector<CMatchedFile> CopiesOf(const CSearchCore& core, const CResultGroups& groups,
                                   std::size_t g) {
    std::vector<CMatchedFile> copies;
    for (const int k : groups.Records(g)) {
        const std::optional<CRecordView> record = core.Record(k);
        if (!record || !record->Listed())
            continue;
        if (copies.empty())
            copies.push_back({std::string(record->original), record->identity.original, k, true});
        copies.push_back({std::string(record->duplicate), record->identity.duplicate, k, false});
    }
    return copies;
}

std::vector<CFreeAct> GroupActs(const CResultGroups& groups, std::size_t g,
                                const std::vector<CMatchedFile>& copies, std::size_t keeper,
                                std::span<const std::size_t> freed) {
    std::vector<CFreeAct> acts;
    std::optional<CFreeAct> original;
    for (const std::size_t c : freed) {
        if (c == keeper || c >= copies.size())
            continue;
        CFreeAct act;
        act.copy = copies[c];
        act.keeper = copies[keeper];
        if (copies[c].original) {
            // The keeper's pair with the original is what freeing the original resolves. It
            // comes last, so that the records take the keeper as their original as it is
            // after every link made to it.
            act.freesRecord = copies[keeper].record;
            act.renamesOriginal.assign(groups.Records(g).begin(), groups.Records(g).end());
            original = std::move(act);
        } else {
            act.freesRecord = copies[c].record;
            acts.push_back(std::move(act));
        }
    }
    if (original)
        acts.push_back(std::move(*original));
    return acts;
}
