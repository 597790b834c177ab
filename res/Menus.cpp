#include "MenuTemplate.h"

#include "ActionCommands.h"
#include "ResourceIds.h"

namespace res {
namespace {

constexpr MenuItemTemplate kPathItems[] = {
    {ID_PATHS_ADD, "&Add Search Path"},
    {ID_PATHS_REMOVE_SELECTED, "&Remove Selected Search Paths"},
    {ID_PATHS_REMOVE_ALL, "R&emove All Search Paths"},
};

constexpr MenuItemTemplate kSortItems[] = {
    {ID_RESULTS_SORT_CRC, "&Checksum"},      {ID_RESULTS_SORT_SIZE, "&Size"},
    {ID_RESULTS_SORT_ORIGINAL, "&Original"}, {ID_RESULTS_SORT_DUPLICATE, "&Duplicate"},
    {ID_RESULTS_SORT_FOUND, "Order &Found"},
};

constexpr MenuItemTemplate kResultItems[] = {
    {ID_RESULTS_DELETE_SELECTED_DUPLICATES, "&Delete Selected Duplicate && Empty Files"},
    {ID_RESULTS_DELETE_SELECTED_ORIGINALS, "D&elete Selected Orginal Files"},
    {0, ""},
    {ID_RESULTS_DELETE_ALL, "Delete &All Duplicate && Empty Files"},
    {0, ""},
    {ID_RESULTS_OPEN_SELECTED_DUPLICATES, "&Open Selected Duplicate Files"},
    {ID_RESULTS_OPEN_SELECTED_ORIGINALS, "O&pen Selected Orginal Files"},
    {0, ""},
    {ID_RESULTS_REMOVE_SELECTED, "&Remove Selected Items From List"},
    {0, ""},
    {kActionCommands[0].command, kActionCommands[0].menuText},
    {kActionCommands[1].command, kActionCommands[1].menuText},
    {kActionCommands[2].command, kActionCommands[2].menuText},
    {ID_RESULTS_OPEN_CONTAINING_FOLDER, "Open Containing &Folder"},
    {ID_RESULTS_SHOW_GROUP, "Show &Group"},
    {0, ""},
    {0, "Sort &By", kSortItems},
};

} // namespace

const MenuTemplate kPathsMenu{IDR_PATHS_MENU, "LIST1", kPathItems};
const MenuTemplate kResultsMenu{IDR_RESULTS_MENU, "LIST2", kResultItems};

} // namespace res
