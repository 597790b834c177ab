#include "FormatSize.h"

#include <charconv>

namespace {

struct Unit {
    double threshold;
    double factor;
    const char* name;
};

// Largest unit first; the threshold is tested on the unscaled value, so 1048575 bytes comes
// out as "1024.00 KB". There is nothing above TB.
constexpr Unit kUnits[] = {
    {1099511627776.0, 1.0 / 1099511627776.0, "TB"},
    {1073741824.0, 1.0 / 1073741824.0, "GB"},
    {1048576.0, 1.0 / 1048576.0, "MB"},
    {1024.0, 1.0 / 1024.0, "KB"},
};

// "%.2f" and the unit. std::to_chars rounds as "%.2f" does but never reads the C locale,
// which the window's toolkit switches to the user's (where "6,00" would come out).
std::string Print(double value, const char* unit) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string printed(text, result.ptr);
    printed += ' ';
    printed += unit;
    return printed;
}

} // namespace

std::string FormatSize(std::int64_t bytes) {
    const double value = static_cast<double>(bytes);
    for (const Unit& unit : kUnits)
        if (value >= unit.threshold)
            return Print(value * unit.factor, unit.name);
    return Print(value, "bytes");
}
