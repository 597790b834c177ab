/*
 * Defines the context menus of the two lists as constant tables. A menu spans an array of items,
 * shown in array order, and an item can span a further array as its submenu. The rows that free
 * space take command and text from kActionCommands, so the menu cannot differ from that table.
 */
#include "MenuTemplate.h"

#include "ActionCommands.h"
#include "ResourceIds.h"
#include "Translatable.h"

namespace res {
namespace {

constexpr MenuItemTemplate kPathItems[] = {
    {ID_PATHS_ADD, TRANSLATABLE("Window", "&Add Search Path")},
    {ID_PATHS_REMOVE_SELECTED, TRANSLATABLE("Window", "&Remove Selected Search Paths")},
    {ID_PATHS_REMOVE_ALL, TRANSLATABLE("Window", "R&emove All Search Paths")},
};

// Defined ahead of kResultItems, whose last row refers to it.
constexpr MenuItemTemplate kSortItems[] = {
    {ID_RESULTS_SORT_CRC, TRANSLATABLE("Window", "&Checksum")},
    {ID_RESULTS_SORT_SIZE, TRANSLATABLE("Window", "&Size")},
    {ID_RESULTS_SORT_ORIGINAL, TRANSLATABLE("Window", "&Original")},
    {ID_RESULTS_SORT_DUPLICATE, TRANSLATABLE("Window", "&Duplicate")},
    {ID_RESULTS_SORT_FOUND, TRANSLATABLE("Window", "Order &Found")},
};

// The access keys D, E, A, O, P, R, T, H, C, F, G and B are all distinct, three of them coming
// from kActionCommands; a new row needs another letter. Those three rows are picked by index, so
// reordering that table reorders them here, and a row added to it does not appear here by itself.
constexpr MenuItemTemplate kResultItems[] = {
    {ID_RESULTS_DELETE_SELECTED_DUPLICATES,
     TRANSLATABLE("Window", "&Delete Selected Duplicate && Empty Files")},
    {ID_RESULTS_DELETE_SELECTED_ORIGINALS,
     TRANSLATABLE("Window", "D&elete Selected Orginal Files")},
    {0, ""},
    {ID_RESULTS_DELETE_ALL, TRANSLATABLE("Window", "Delete &All Duplicate && Empty Files")},
    {0, ""},
    {ID_RESULTS_OPEN_SELECTED_DUPLICATES, TRANSLATABLE("Window", "&Open Selected Duplicate Files")},
    {ID_RESULTS_OPEN_SELECTED_ORIGINALS, TRANSLATABLE("Window", "O&pen Selected Orginal Files")},
    {0, ""},
    {ID_RESULTS_REMOVE_SELECTED, TRANSLATABLE("Window", "&Remove Selected Items From List")},
    {0, ""},
    {kActionCommands[0].command, kActionCommands[0].menuText},
    {kActionCommands[1].command, kActionCommands[1].menuText},
    {kActionCommands[2].command, kActionCommands[2].menuText},
    {ID_RESULTS_OPEN_CONTAINING_FOLDER, TRANSLATABLE("Window", "Open Containing &Folder")},
    {ID_RESULTS_SHOW_GROUP, TRANSLATABLE("Window", "Show &Group")},
    {0, ""},
    {0, TRANSLATABLE("Window", "Sort &By"), kSortItems},
};

} // namespace

const MenuTemplate kPathsMenu{IDR_PATHS_MENU, "LIST1", kPathItems};
const MenuTemplate kResultsMenu{IDR_RESULTS_MENU, "LIST2", kResultItems};

} // namespace res
