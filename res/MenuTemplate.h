#pragma once

#include <span>
#include <string_view>

// A context menu described as data: one pop-up with its items in order.
namespace res {

struct MenuItemTemplate {
    int command; // 0 for a separator, or for a submenu with the items below
    std::string_view text;
    std::span<const MenuItemTemplate> submenu = {};
};

struct MenuTemplate {
    int id;
    std::string_view popupName;
    std::span<const MenuItemTemplate> items;
};

extern const MenuTemplate kPathsMenu;   // 130, the search path list
extern const MenuTemplate kResultsMenu; // 131, the result list

} // namespace res
