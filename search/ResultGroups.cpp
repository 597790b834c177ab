#include "ResultGroups.h"

#include "SearchCore.h"

#include <string_view>
#include <unordered_map>

// A run records every duplicate of one original in that original's turn, one after another, so
// a record nearly always belongs to the group of the record before it; the map is for records
// that came another way (a file of saved results, say).
CResultGroups::CResultGroups(const CSearchCore& core) {
    const std::size_t count = core.RecordCount();
    m_groupOf.assign(count, kNoGroup);
    std::vector<std::uint32_t> sizes; // records per group
    std::unordered_map<std::string_view, std::uint32_t> byOriginal;
    std::string_view lastOriginal;
    std::uint32_t lastGroup = kNoGroup;
    for (std::size_t k = 0; k < count; ++k) {
        const CRecordView record = *core.Record(static_cast<int>(k));
        if (record.EmptyFile() || !record.Listed())
            continue;
        if (lastGroup == kNoGroup || record.original != lastOriginal) {
            const auto [at, added] =
                byOriginal.try_emplace(record.original, static_cast<std::uint32_t>(sizes.size()));
            if (added)
                sizes.push_back(0);
            lastGroup = at->second;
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
