#pragma once

#include "ResourceIds.h"
#include "ResultActions.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The commands of menu 131 that free the selected duplicates' space without deleting them: a
// row per action, with its menu text and the question asked before it runs.
namespace res {

// What a number of files of a total size frees: "12 files, 3.40 MB".
std::string FreedSpaceText(std::int64_t files, std::int64_t bytes);
// What the group window's marks free: "128 files, 3.40 GB in 57 groups".
std::string MarkedSpaceText(std::int64_t files, std::int64_t bytes, std::int64_t groups);
// The questions, naming what the command frees: "Move 12 files (3.40 MB) to the trash?".
std::string TrashQuestion(std::int64_t files, std::int64_t bytes);
std::string HardLinkQuestion(std::int64_t files, std::int64_t bytes);
std::string CloneQuestion(std::int64_t files, std::int64_t bytes);
std::string DeleteQuestion(std::int64_t files, std::int64_t bytes);

struct ActionCommand {
    int command;
    ReclaimAction action;
    std::string_view menuText;
    std::string (*question)(std::int64_t files, std::int64_t bytes);
};

inline constexpr ActionCommand kActionCommands[] = {
    {ID_RESULTS_TRASH_SELECTED, ReclaimAction::Trash, "Move Selected Duplicates To &Trash",
     &TrashQuestion},
    {ID_RESULTS_LINK_SELECTED, ReclaimAction::HardLink,
     "Replace Selected Duplicates With &Hard Links", &HardLinkQuestion},
    {ID_RESULTS_CLONE_SELECTED, ReclaimAction::Clone, "Replace Selected Duplicates With &Clones",
     &CloneQuestion},
};

// The row of a command of menu 131, or none.
inline const ActionCommand* ActionCommandOf(int command) {
    for (const ActionCommand& row : kActionCommands)
        if (row.command == command)
            return &row;
    return nullptr;
}

} // namespace res
