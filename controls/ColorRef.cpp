/*
 * Unpacks colours from the low byte up: 0x00FF8000 gives red 0, green 128, blue 255.
 */
#include "ColorRef.h"

QColor ToQColor(COLORREF colour) {
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

QColor ResolveColor(COLORREF colour, const QColor& fallback) {
    return colour == CLR_DEFAULT ? fallback : ToQColor(colour);
}
