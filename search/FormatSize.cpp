#include "FormatSize.h"

#include <cstdio>

namespace {

struct Unit {
    double threshold;
    double factor;
    const char* format;
};

// Largest unit first; the threshold is tested on the unscaled value, so 1048575 bytes comes
// out as "1024.00 KB". There is nothing above TB.
constexpr Unit kUnits[] = {
    {1099511627776.0, 1.0 / 1099511627776.0, "%.2f TB"},
    {1073741824.0, 1.0 / 1073741824.0, "%.2f GB"},
    {1048576.0, 1.0 / 1048576.0, "%.2f MB"},
    {1024.0, 1.0 / 1024.0, "%.2f KB"},
};

std::string Print(const char* format, double value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace

std::string FormatSize(std::int64_t bytes) {
    const double value = static_cast<double>(bytes);
    for (const Unit& unit : kUnits)
        if (value >= unit.threshold)
            return Print(unit.format, value * unit.factor);
    return Print("%.2f bytes", value);
}
