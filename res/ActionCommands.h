#pragma once

#include "ResourceIds.h"
#include "ResultActions.h"
#include "Translatable.h"

#include <string_view>

// The commands of menu 131 that free the selected duplicates' space without deleting them: a
// row per action, with its menu text and the question asked before it runs.
namespace res {

// A number of files, %1 the number: "1 file", "12 files"; of groups likewise.
inline constexpr std::string_view kOneFileText = TRANSLATABLE("Window", "%1 file");
inline constexpr std::string_view kFilesText = TRANSLATABLE("Window", "%1 files");
inline constexpr std::string_view kOneGroupText = TRANSLATABLE("Window", "%1 group");
inline constexpr std::string_view kGroupsText = TRANSLATABLE("Window", "%1 groups");
// What the group window's marks free: %1 the files and their size, %2 the groups, as in
// "128 files, 3.40 GB in 57 groups".
inline constexpr std::string_view kMarkedSpaceText = TRANSLATABLE("Window", "%1 in %2");

struct ActionCommand {
    int command;
    ReclaimAction action;
    std::string_view menuText;
    // Names what the command frees: %1 the files, %2 their size, as in
    // "Move 12 files (3.40 MB) to the trash?".
    std::string_view question;
};

inline constexpr ActionCommand kActionCommands[] = {
    {ID_RESULTS_TRASH_SELECTED, ReclaimAction::Trash,
     TRANSLATABLE("Window", "Move Selected Duplicates To &Trash"),
     TRANSLATABLE("Window", "Move %1 (%2) to the trash?")},
    {ID_RESULTS_LINK_SELECTED, ReclaimAction::HardLink,
     TRANSLATABLE("Window", "Replace Selected Duplicates With &Hard Links"),
     TRANSLATABLE("Window", "Replace %1 (%2) with hard links?")},
    {ID_RESULTS_CLONE_SELECTED, ReclaimAction::Clone,
     TRANSLATABLE("Window", "Replace Selected Duplicates With &Clones"),
     TRANSLATABLE("Window", "Replace %1 (%2) with clones?")},
};

// The row of a command of menu 131, or none.
inline const ActionCommand* ActionCommandOf(int command) {
    for (const ActionCommand& row : kActionCommands)
        if (row.command == command)
            return &row;
    return nullptr;
}

} // namespace res
