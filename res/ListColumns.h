#pragma once

#include <array>
#include <string_view>

// The column of the main dialog's search path list, set up once when the dialog is
// initialised. The result list's columns belong to its model (ui/ResultListModel).
namespace res {

struct ListColumn {
    std::string_view header;
    int width; // pixels
};

inline constexpr std::array<ListColumn, 1> kPathColumns{{{"Search Paths", 490}}};

// Neither list has a text of its own; screen readers name them by these.
inline constexpr std::string_view kResultListName = "Search Results";

} // namespace res
