#include "MenuTemplate.h"

#include "ResourceIds.h"

namespace res {
namespace {

constexpr MenuItemTemplate kPathItems[] = {
    {ID_PATHS_ADD, "&Add Search Path"},
    {ID_PATHS_REMOVE_SELECTED, "&Remove Selected Search Paths"},
    {ID_PATHS_REMOVE_ALL, "R&emove All Search Paths"},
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
    {ID_RESULTS_TRASH_SELECTED, "Move Selected Duplicates to &Trash"},
    {ID_RESULTS_LINK_SELECTED, "Replace Selected Duplicates with &Hard Links"},
    {ID_RESULTS_CLONE_SELECTED, "Replace Selected Duplicates with &Clones"},
    {ID_RESULTS_OPEN_CONTAINING_FOLDER, "Open Containing &Folder"},
};

} // namespace

const MenuTemplate kPathsMenu{IDR_PATHS_MENU, "LIST1", kPathItems};
const MenuTemplate kResultsMenu{IDR_RESULTS_MENU, "LIST2", kResultItems};

} // namespace res
