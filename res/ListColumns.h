#pragma once

#include "Translatable.h"
#include <array>
#include <string_view>

// The columns of the main dialog's two lists, set up once when the dialog is initialised: the
// search path list's, and the result list's in the order of its model's columns.
namespace res {

struct ListColumn {
    std::string_view header;
    int width; // pixels
};

inline constexpr std::array<ListColumn, 1> kPathColumns{
    {{TRANSLATABLE("Window", "Search Paths"), 490}}};
inline constexpr std::array<ListColumn, 4> kResultColumns{{
    {TRANSLATABLE("Window", "CRC"), 75},
    {TRANSLATABLE("Window", "Size"), 75},
    {TRANSLATABLE("Window", "Orginal Files"), 195},
    {TRANSLATABLE("Window", "Duplicate Files"), 195},
}};

// Neither list has a text of its own; screen readers name them by these.
inline constexpr std::string_view kResultListName = TRANSLATABLE("Window", "Search Results");

} // namespace res
