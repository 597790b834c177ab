#pragma once

#include <QColor>

#include <cstdint>

// A colour as the controls keep it: 0x00BBGGRR, red in the low byte.
using COLORREF = std::uint32_t;

// "No colour set": each colour field says what it uses instead.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return COLORREF(red) | COLORREF(green) << 8 | COLORREF(blue) << 16;
}

// The opaque QColor of a colour reference; the high byte is ignored, so call this only for a
// value that is not CLR_DEFAULT.
QColor ToQColor(COLORREF colour);

// `colour` unless it is CLR_DEFAULT, else `fallback` (typically a palette colour).
QColor ResolveColor(COLORREF colour, const QColor& fallback);
