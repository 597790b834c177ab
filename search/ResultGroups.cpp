#include "ResultGroups.h"

#include "PathIndex.h"
#include "SearchCore.h"

// A run records every duplicate of one original in that original's turn, one after another, so
// the records come in runs of one original each, and nearly every run is a new group; the
// index of originals is for runs that came another way (a file of saved results, say). The
// runs are found first and their originals hashed, so that looking them up can ask for the
// index's slots some runs ahead: the lookups of a million originals then wait for memory
// side by side instead of one after another.
CResultGroups::CResultGroups(const CSearchCore& core) {
    const std::size_t count = core.RecordCount();
    m_groupOf.assign(count, kNoGroup);
    struct Run {
        std::string_view original;
        std::uint64_t hash;
    };
    std::vector<Run> runs;
    runs.reserve(count); // what the runs leave unused is never touched
    std::string_view lastOriginal;
    for (std::size_t k = 0; k < count; ++k) {
        const CRecordView record = *core.Record(static_cast<int>(k));
        if (record.EmptyFile() || !record.Listed())
            continue;
        if (runs.empty() || record.original != lastOriginal) {
            runs.push_back({record.original, CPathIndex::HashOf(record.original)});
            lastOriginal = record.original;
        }
        m_groupOf[k] = static_cast<std::uint32_t>(runs.size() - 1);
    }

    constexpr std::size_t kAhead = 16;
    CPathIndex byOriginal(runs.size());
    std::vector<std::uint32_t> groupOfRun(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (r + kAhead < runs.size())
            byOriginal.Prefetch(runs[r + kAhead].hash);
        groupOfRun[r] = byOriginal.Insert(runs[r].original, runs[r].hash);
    }

    std::vector<std::uint32_t> sizes(byOriginal.Count(), 0); // records per group
    for (std::uint32_t& group : m_groupOf)
        if (group != kNoGroup) {
            group = groupOfRun[group];
            ++sizes[group];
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
