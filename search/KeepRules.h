#pragma once

#include "ResultRecords.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CProtectedFolders;

// Which copy of a group is kept when the others are freed.
enum class KeepRule {
    First,    // the first found: the group's original
    Oldest,   // the earliest modification time
    Newest,   // the latest modification time
    Shortest, // the shortest path
    Longest,  // the longest path
};

struct CKeepChoice {
    KeepRule rule = KeepRule::First;
    // The keeper lies below the first of these folders that holds a copy; none: anywhere.
    std::vector<std::string> below;
};

// The keeper of a group's copies, given in the order found (the original first): a copy below a
// protected folder is never freed, so one of those is kept where there are any; then the first
// folder to keep below that holds a copy narrows the choice; then the rule picks, ties going to the
// copy found first.
std::size_t ChooseKeeper(std::span<const CMatchedFile> copies, const CKeepChoice& choice,
                         const CProtectedFolders& protect);

// The rule a name stands for ("first", "oldest", "newest", "shortest", "longest"), or none.
bool KeepRuleOfName(std::string_view name, KeepRule& rule);
