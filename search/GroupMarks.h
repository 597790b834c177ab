#pragma once

#include "KeepRules.h"
#include "ResultActions.h"
#include "ResultGroups.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CSearchCore;

// What the user decides in the group window: which copy of each group is kept, and which of
// the others are marked to be freed, with what the marks free. The keeper is never marked, and
// neither is a copy below a protected folder, so every group keeps at least one copy.
//
// A group's copies are read from the core's records the first time they are needed (under the
// records' lock), so a window over 200,000 groups reads only what it shows; Refresh reads them
// again for the groups whose listed copies changed since (freed, or their rows removed from
// the list), carrying the keeper and the marks over by path.
class CGroupMarks {
public:
    CGroupMarks(const CSearchCore& core, CResultGroups groups);

    std::size_t Count() const { return m_groups.size(); }
    const CGroupFigures& Figures(std::size_t g) const { return m_groups[g].figures; }
    // Whether group g still lists a duplicate: a group without one is shown no more.
    bool Shown(std::size_t g) const { return m_groups[g].figures.copies >= 2; }
    // The group's first record still listed, or -1: its checksum, its original's path and time.
    int FirstRecord(std::size_t g) const;
    // The group record k belongs to, or CResultGroups::kNone.
    std::size_t GroupOfRecord(int k) const { return m_resultGroups.GroupOf(k); }

    // The copies of group g (its original first, then each duplicate, in the order found).
    const std::vector<CMatchedFile>& Copies(std::size_t g);
    std::size_t Keeper(std::size_t g);
    bool Marked(std::size_t g, std::size_t c) const;
    bool Protected(std::size_t g, std::size_t c);
    // Whether copy c may be marked: any copy but the keeper and the protected ones.
    bool Markable(std::size_t g, std::size_t c);

    // Marks or unmarks copy c; false when it cannot be marked.
    bool SetMark(std::size_t g, std::size_t c, bool marked);
    // Makes copy c the keeper of its group; it is unmarked.
    void SetKeeper(std::size_t g, std::size_t c);
    // Chooses the keeper of each of these groups by the rule. A group whose copies were all
    // marked but its keeper stays so with the new keeper; elsewhere only the new keeper is
    // unmarked. The choice is also the one for groups read from now on.
    void ApplyRule(const CKeepChoice& choice, std::span<const std::size_t> groups);
    void ApplyRule(const CKeepChoice& choice);
    void MarkAllButKeepers();
    void UnmarkAll();
    void InvertMarks();
    // Marks the duplicates of these records and no other copy, as a folder chosen elsewhere
    // asks: the keeper and the protected copies among them stay unmarked.
    void MarkOnly(std::span<const int> records);

    // What the marks free: the copies, their bytes, and the groups they are in.
    struct Totals {
        std::int64_t files = 0;
        std::int64_t bytes = 0;
        std::int64_t groups = 0;
    };
    Totals MarkedTotals() const { return m_totals; }
    // The acts that free every marked copy against its group's keeper, group by group.
    std::vector<CFreeAct> Acts();

    // The groups whose listed copies changed since they were read, read again; those groups.
    std::vector<std::size_t> Refresh();
    // The protected folders changed: protected copies are unmarked, the others may be marked.
    void ProtectionChanged();

private:
    struct Group {
        CGroupFigures figures;
        bool loaded = false;
        std::size_t keeper = 0;
        std::vector<CMatchedFile> copies;
        std::vector<char> marked;
        std::vector<char> protect;
        std::int64_t markedCount = 0;
    };

    Group& Loaded(std::size_t g);
    // Reads group g's copies from the records (the caller holds their lock).
    void Read(std::size_t g);
    void ReadProtection(Group& group) const;
    // Sets one copy's mark, keeping the totals.
    void Mark(Group& group, std::size_t c, bool marked);
    void MarkAll(Group& group, bool marked);

    const CSearchCore& m_core;
    CResultGroups m_resultGroups;
    std::vector<Group> m_groups;
    CKeepChoice m_choice;
    Totals m_totals;
};
