/*
 * Divides wasted by total bytes, held between 0 and 1, and writes that share as percent text.
 */
#include "WasteShare.h"

#include <algorithm>

double WasteShare(std::int64_t wastedBytes, std::int64_t bytes) {
    if (wastedBytes <= 0 || bytes <= 0)
        return 0;
    return std::min(1.0, static_cast<double>(wastedBytes) / static_cast<double>(bytes));
}

std::string WasteShareText(std::int64_t wastedBytes, std::int64_t bytes) {
    const double share = WasteShare(wastedBytes, bytes);
    if (share <= 0)
        return "0%";
    // The cast drops the fraction: 299 of 300 gives 99%.
    const auto percent = static_cast<std::int64_t>(share * 100.0);
    return percent < 1 ? "<1%" : std::to_string(percent) + "%";
}
