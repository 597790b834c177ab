#pragma once

#include "ActionCommands.h"
#include "KeepRules.h"
#include "ResultActions.h"
#include "Translatable.h"

#include <array>
#include <string_view>

// The group window: every copy of each file together, a keeper in each group, and the other
// copies marked to be freed.
namespace res {

inline constexpr std::string_view kGroupsCaption = TRANSLATABLE("Window", "Groups");
inline constexpr std::string_view kGroupListName = TRANSLATABLE("Window", "Duplicate Groups");

// Its columns, in the order of the tree model's: a group's row shows its original's name,
// folder and time with the group's figures; a copy's row its own name, folder, size and time.
inline constexpr std::array<std::string_view, 7> kGroupColumns{
    TRANSLATABLE("Window", "Name"),    TRANSLATABLE("Window", "Folder"),
    TRANSLATABLE("Window", "Copies"),  TRANSLATABLE("Window", "Size"),
    TRANSLATABLE("Window", "Wasted"),  TRANSLATABLE("Window", "Modified"),
    TRANSLATABLE("Window", "Checksum")};
inline constexpr std::array<int, 7> kGroupColumnWidths{200, 300, 60, 80, 80, 170, 80};

// What a copy's row says of it, beside its name, to screen readers and in its tip.
inline constexpr std::string_view kKeeperText = TRANSLATABLE("Window", "keeper");
inline constexpr std::string_view kProtectedText = TRANSLATABLE("Window", "protected");
inline constexpr std::string_view kFreeThisCopyText = TRANSLATABLE("Window", "free this copy");

// The rule bar: which copy each group keeps, applied to every group or the selected ones.
inline constexpr std::string_view kKeepLabel = TRANSLATABLE("Window", "&Keep:");
struct KeepRuleItem {
    std::string_view text;
    KeepRule rule;
    bool belowFolder; // asks for the folder first
};
inline constexpr KeepRuleItem kKeepRuleItems[] = {
    {TRANSLATABLE("Window", "First Found"), KeepRule::First, false},
    {TRANSLATABLE("Window", "Oldest"), KeepRule::Oldest, false},
    {TRANSLATABLE("Window", "Newest"), KeepRule::Newest, false},
    {TRANSLATABLE("Window", "Shortest Path"), KeepRule::Shortest, false},
    {TRANSLATABLE("Window", "Longest Path"), KeepRule::Longest, false},
    {TRANSLATABLE("Window", "Below a Folder..."), KeepRule::First, true},
};
inline constexpr std::string_view kKeepBelowPickerTitle =
    TRANSLATABLE("Window", "Select the Folder to Keep Copies In.");
inline constexpr std::string_view kApplyToAllText = TRANSLATABLE("Window", "Apply To &All Groups");
inline constexpr std::string_view kApplyToSelectedText =
    TRANSLATABLE("Window", "Apply To &Selected Groups");
inline constexpr std::string_view kMarkAllButKeepersText =
    TRANSLATABLE("Window", "&Mark All But Keepers");
inline constexpr std::string_view kUnmarkAllText = TRANSLATABLE("Window", "&Unmark All");
inline constexpr std::string_view kInvertMarksText = TRANSLATABLE("Window", "&Invert Marks");

// The actions on the marked copies, each asking first with what it frees.
inline constexpr std::string_view kActionsText = TRANSLATABLE("Window", "A&ctions");
struct GroupActionItem {
    ReclaimAction action;
    std::string_view text;
    // Names what it frees: %1 the files, %2 their size.
    std::string_view question;
};
inline constexpr GroupActionItem kGroupActionItems[] = {
    {ReclaimAction::Trash, TRANSLATABLE("Window", "Move To &Trash"), kActionCommands[0].question},
    {ReclaimAction::HardLink, TRANSLATABLE("Window", "Replace With &Hard Links"),
     kActionCommands[1].question},
    {ReclaimAction::Clone, TRANSLATABLE("Window", "Replace With &Clones"),
     kActionCommands[2].question},
    {ReclaimAction::Delete, TRANSLATABLE("Window", "&Delete"),
     TRANSLATABLE("Window", "Delete %1 (%2)? This cannot be undone.")},
};
// Makes the copy with the selection mark its group's keeper.
inline constexpr std::string_view kKeepThisCopyText = TRANSLATABLE("Window", "&Keep This Copy");
inline constexpr std::string_view kCancelText = TRANSLATABLE("Window", "Cancel");
inline constexpr std::string_view kStatusName = TRANSLATABLE("Window", "Marked");
inline constexpr std::string_view kProgressName = TRANSLATABLE("Window", "Progress");

} // namespace res
