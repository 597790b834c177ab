/*
 * Keeps a keeper and a set of marks for each group, with running totals of what the marks would
 * free. Callers go through Loaded, which reads a group's copies on first need and hands out the
 * cached entry afterwards. Marks change through Mark, which moves the group's count and the totals
 * in step, so the totals are never summed afresh. Refresh and ProtectionChanged bring cached
 * groups back in line with the core, and Acts turns the marks into work. A group that was never
 * loaded has no marks, which several methods rely on to avoid reading it.
 */
#include "GroupMarks.h"

#include "SearchCore.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

// The groups are moved into m_resultGroups first and counted from there, which depends on that
// member being declared before m_groups.
CGroupMarks::CGroupMarks(const CSearchCore& core, CResultGroups groups)
    : m_core(core), m_resultGroups(std::move(groups)), m_groups(m_resultGroups.Count()) {
    // One lock covers the figures of every group; the copies are left for Loaded.
    const auto lock = m_core.LockRecords();
    for (std::size_t g = 0; g < m_groups.size(); ++g)
        m_groups[g].figures = FiguresOf(m_core, m_resultGroups, g);
}

// Asks the core on each call instead of using cached copies, so it works for a group not yet
// loaded. A group with no listed record gives -1.
int CGroupMarks::FirstRecord(std::size_t g) const {
    for (const int k : m_resultGroups.Records(g)) {
        const std::optional<CRecordView> record = m_core.Record(k);
        if (record && record->Listed())
            return k;
    }
    return -1;
}

// m_groups keeps its size after construction, so the returned reference stays valid, though a
// later Read replaces the copies inside it. Code already holding the records' lock calls Read
// directly.
CGroupMarks::Group& CGroupMarks::Loaded(std::size_t g) {
    if (!m_groups[g].loaded) {
        const auto lock = m_core.LockRecords();
        Read(g);
    }
    return m_groups[g];
}

void CGroupMarks::Read(std::size_t g) {
    Group& group = m_groups[g];
    // What the user decided before, by path: the records of a freed original name its keeper
    // from then on, so the copies that stay need not keep their places.
    std::string keeperPath;
    std::unordered_set<std::string> marks;
    if (group.loaded) {
        if (group.keeper < group.copies.size())
            keeperPath = group.copies[group.keeper].path;
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            if (group.marked[c])
                marks.insert(group.copies[c].path);
        // The marks come off while the old figures and keeper are still in place, so the totals
        // lose exactly what they gained: two marks on copies of 100 bytes take back 2 files, 200
        // bytes and 1 group.
        MarkAll(group, false);
    }
    group.copies = CopiesOf(m_core, m_resultGroups, g);
    group.figures = FiguresOf(m_core, m_resultGroups, g);
    group.marked.assign(group.copies.size(), 0);
    group.loaded = true;
    ReadProtection(group);
    // One past the last copy stands for "no keeper found yet".
    group.keeper = group.copies.size();
    for (std::size_t c = 0; c < group.copies.size() && !keeperPath.empty(); ++c)
        if (group.copies[c].path == keeperPath)
            group.keeper = c;
    // The old keeper is gone, or this is the first read: the current rule chooses. An empty group
    // gets 0, which is no valid index, hence the size checks elsewhere.
    if (group.keeper == group.copies.size())
        group.keeper =
            group.copies.empty() ? 0 : ChooseKeeper(group.copies, m_choice, m_core.m_protected);
    // A mark is dropped when its path is no longer listed, has become the keeper or is now
    // protected.
    for (std::size_t c = 0; c < group.copies.size(); ++c)
        if (marks.count(group.copies[c].path) && c != group.keeper && !group.protect[c])
            Mark(group, c, true);
}

// The flags run parallel to the copies, so this must follow any change to them.
void CGroupMarks::ReadProtection(Group& group) const {
    group.protect.assign(group.copies.size(), 0);
    if (m_core.m_protected.Empty())
        return;
    for (std::size_t c = 0; c < group.copies.size(); ++c)
        group.protect[c] = m_core.m_protected.CoversPath(group.copies[c].path) ? 1 : 0;
}

const std::vector<CMatchedFile>& CGroupMarks::Copies(std::size_t g) {
    return Loaded(g).copies;
}

std::size_t CGroupMarks::Keeper(std::size_t g) {
    return Loaded(g).keeper;
}

// Does not load the group: one not yet read has no marks, and an index out of range counts as
// unmarked.
bool CGroupMarks::Marked(std::size_t g, std::size_t c) const {
    const Group& group = m_groups[g];
    return group.loaded && c < group.marked.size() && group.marked[c];
}

bool CGroupMarks::Protected(std::size_t g, std::size_t c) {
    const Group& group = Loaded(g);
    return c < group.protect.size() && group.protect[c];
}

bool CGroupMarks::Markable(std::size_t g, std::size_t c) {
    const Group& group = Loaded(g);
    return c < group.copies.size() && c != group.keeper && !group.protect[c];
}

// Markable has loaded the group, so it can be indexed directly below. Setting a mark to the value
// it already has also returns true.
bool CGroupMarks::SetMark(std::size_t g, std::size_t c, bool marked) {
    if (!Markable(g, c))
        return false;
    Mark(m_groups[g], c, marked);
    return true;
}

// Checks neither keeper nor protection; callers do that before setting a mark. The early return
// keeps a repeated call from counting twice.
void CGroupMarks::Mark(Group& group, std::size_t c, bool marked) {
    if (bool(group.marked[c]) == marked)
        return;
    group.marked[c] = marked ? 1 : 0;
    const std::int64_t step = marked ? 1 : -1;
    // A group counts once, on its first mark, and leaves on its last: with copies of 500 bytes,
    // two marks give 2 files, 1000 bytes and 1 group.
    if (group.markedCount == 0 && marked)
        ++m_totals.groups;
    group.markedCount += step;
    if (group.markedCount == 0 && !marked)
        --m_totals.groups;
    m_totals.files += step;
    m_totals.bytes += step * group.figures.size;
}

void CGroupMarks::MarkAll(Group& group, bool marked) {
    for (std::size_t c = 0; c < group.copies.size(); ++c)
        Mark(group, c, marked && c != group.keeper && !group.protect[c]);
}

void CGroupMarks::SetKeeper(std::size_t g, std::size_t c) {
    Group& group = Loaded(g);
    if (c >= group.copies.size())
        return;
    // Unmarked before it becomes keeper, since the keeper must not be marked. The former keeper
    // stays unmarked but may now be marked.
    Mark(group, c, false);
    group.keeper = c;
}

void CGroupMarks::ApplyRule(const CKeepChoice& choice, std::span<const std::size_t> groups) {
    // Stored before the loop, so a group first loaded inside it already uses this choice.
    m_choice = choice;
    for (const std::size_t g : groups) {
        Group& group = Loaded(g);
        if (group.copies.empty())
            continue;
        std::int64_t markable = 0;
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            markable += Markable(g, c) ? 1 : 0;
        // Judged against the old keeper, before it moves. Of four copies with one keeper and one
        // protected, two are markable, so two marks mean all. Without the test for above 0, a
        // group with nothing to mark would count as fully marked.
        const bool allMarked = markable > 0 && group.markedCount == markable;
        group.keeper = ChooseKeeper(group.copies, choice, m_core.m_protected);
        Mark(group, group.keeper, false);
        if (allMarked)
            MarkAll(group, true);
    }
}

void CGroupMarks::ApplyRule(const CKeepChoice& choice) {
    std::vector<std::size_t> all(m_groups.size());
    for (std::size_t g = 0; g < all.size(); ++g)
        all[g] = g;
    ApplyRule(choice, all);
}

void CGroupMarks::MarkAllButKeepers() {
    for (std::size_t g = 0; g < m_groups.size(); ++g)
        MarkAll(Loaded(g), true);
}

void CGroupMarks::UnmarkAll() {
    for (Group& group : m_groups)
        if (group.markedCount != 0)
            MarkAll(group, false);
}

// Loads every group, because an unread one counts as unmarked and so comes out fully marked.
void CGroupMarks::InvertMarks() {
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        Group& group = Loaded(g);
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            if (c != group.keeper && !group.protect[c])
                Mark(group, c, !group.marked[c]);
    }
}

// The records may come in any order and repeat, as marking a copy twice changes nothing.
void CGroupMarks::MarkOnly(std::span<const int> records) {
    UnmarkAll();
    // A folder high in the tree can touch every group: they are read under one lock.
    const auto lock = m_core.LockRecords();
    for (const int k : records) {
        const std::size_t g = m_resultGroups.GroupOf(k);
        if (g == CResultGroups::kNone)
            continue;
        Group& group = m_groups[g];
        if (!group.loaded)
            Read(g);
        // The duplicates follow the original in the order of their records.
        const auto duplicate = std::lower_bound(
            group.copies.begin() + (group.copies.empty() ? 0 : 1), group.copies.end(), k,
            [](const CMatchedFile& copy, int record) { return copy.record < record; });
        // With duplicates at records 4, 9 and 12, k = 9 finds copy 2, while k = 10 lands on 12 and
        // is passed over. An original's own record is not searched for.
        if (duplicate == group.copies.end() || duplicate->record != k)
            continue;
        const auto c = static_cast<std::size_t>(duplicate - group.copies.begin());
        if (c != group.keeper && !group.protect[c])
            Mark(group, c, true);
    }
}

std::vector<CFreeAct> CGroupMarks::Acts() {
    std::vector<CFreeAct> acts;
    acts.reserve(static_cast<std::size_t>(m_totals.files));
    std::vector<std::size_t> freed;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        const Group& group = m_groups[g];
        // A group with marks has been loaded, so its copies can be used without reading.
        if (group.markedCount == 0)
            continue;
        freed.clear();
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            if (group.marked[c])
                freed.push_back(c);
        for (CFreeAct& act : GroupActs(m_resultGroups, g, group.copies, group.keeper, freed))
            acts.push_back(std::move(act));
    }
    return acts;
}

std::vector<std::size_t> CGroupMarks::Refresh() {
    std::vector<std::size_t> changed;
    const auto lock = m_core.LockRecords();
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        Group& group = m_groups[g];
        const CGroupFigures now = FiguresOf(m_core, m_resultGroups, g);
        // A change is recognised by the number of listed copies.
        if (now.copies == group.figures.copies)
            continue;
        changed.push_back(g);
        // Read replaces the figures itself, after using the old ones to take the marks out of the
        // totals; they must not be overwritten before it.
        if (group.loaded)
            Read(g);
        else
            group.figures = now;
    }
    return changed;
}

void CGroupMarks::ProtectionChanged() {
    for (Group& group : m_groups) {
        // A group not yet loaded picks up the new protection when it is read.
        if (!group.loaded)
            continue;
        ReadProtection(group);
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            if (group.protect[c])
                Mark(group, c, false);
    }
}
