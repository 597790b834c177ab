#pragma once

#include <cstdint>
#include <string>

// The part of a folder's bytes that its duplicates waste, from 0 to 1.
double WasteShare(std::int64_t wastedBytes, std::int64_t bytes);
// The same as a whole percent for people, rounded down, "<1%" for a part too small to reach
// one: the same text on the command line and in the window, whatever the locale.
std::string WasteShareText(std::int64_t wastedBytes, std::int64_t bytes);
