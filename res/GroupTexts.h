#pragma once

#include "ActionCommands.h"
#include "KeepRules.h"
#include "ResultActions.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The group window: every copy of each file together, a keeper in each group, and the other
// copies marked to be freed.
namespace res {

inline constexpr std::string_view kGroupsCaption = "Groups";
inline constexpr std::string_view kGroupListName = "Duplicate Groups";

// Its columns, in the order of the tree model's: a group's row shows its original's name,
// folder and time with the group's figures; a copy's row its own name, folder, size and time.
inline constexpr std::array<std::string_view, 7> kGroupColumns{
    "Name", "Folder", "Copies", "Size", "Wasted", "Modified", "Checksum"};
inline constexpr std::array<int, 7> kGroupColumnWidths{200, 300, 60, 80, 80, 140, 80};

// What a copy's row says of it, beside its name, to screen readers and in its tip.
inline constexpr std::string_view kKeeperText = "keeper";
inline constexpr std::string_view kProtectedText = "protected";
inline constexpr std::string_view kFreeThisCopyText = "free this copy";

// The rule bar: which copy each group keeps, applied to every group or the selected ones.
inline constexpr std::string_view kKeepLabel = "&Keep:";
struct KeepRuleItem {
    std::string_view text;
    KeepRule rule;
    bool belowFolder; // asks for the folder first
};
inline constexpr KeepRuleItem kKeepRuleItems[] = {
    {"First Found", KeepRule::First, false},    {"Oldest", KeepRule::Oldest, false},
    {"Newest", KeepRule::Newest, false},        {"Shortest Path", KeepRule::Shortest, false},
    {"Longest Path", KeepRule::Longest, false}, {"Below a Folder...", KeepRule::First, true},
};
inline constexpr std::string_view kKeepBelowPickerTitle = "Select the Folder to Keep Copies In.";
inline constexpr std::string_view kApplyToAllText = "Apply To &All Groups";
inline constexpr std::string_view kApplyToSelectedText = "Apply To &Selected Groups";
inline constexpr std::string_view kMarkAllButKeepersText = "&Mark All But Keepers";
inline constexpr std::string_view kUnmarkAllText = "&Unmark All";
inline constexpr std::string_view kInvertMarksText = "&Invert Marks";

// The actions on the marked copies, each asking first with what it frees.
inline constexpr std::string_view kActionsText = "A&ctions";
struct GroupActionItem {
    ReclaimAction action;
    std::string_view text;
    std::string (*question)(std::int64_t files, std::int64_t bytes);
};
inline constexpr GroupActionItem kGroupActionItems[] = {
    {ReclaimAction::Trash, "Move To &Trash", &TrashQuestion},
    {ReclaimAction::HardLink, "Replace With &Hard Links", &HardLinkQuestion},
    {ReclaimAction::Clone, "Replace With &Clones", &CloneQuestion},
    {ReclaimAction::Delete, "&Delete", &DeleteQuestion},
};
// Makes the copy with the selection mark its group's keeper.
inline constexpr std::string_view kKeepThisCopyText = "&Keep This Copy";
inline constexpr std::string_view kCancelText = "Cancel";
inline constexpr std::string_view kStatusName = "Marked";
inline constexpr std::string_view kProgressName = "Progress";

} // namespace res
