/*
 * Turns typed text into a byte count: a trailing suffix becomes a shift, the digits before it a
 * number, combined only if the result fits.
 */
#include "SizeText.h"

#include <charconv>
#include <limits>

namespace {

// The power of two to shift by, or -1 for no suffix.
int SuffixShift(char suffix) {
    switch (suffix) {
    case 'K':
    case 'k':
        return 10;
    case 'M':
    case 'm':
        return 20;
    case 'G':
    case 'g':
        return 30;
    case 'T':
    case 't':
        return 40;
    default:
        return -1;
    }
}

} // namespace

std::optional<std::int64_t> ParseSizeText(std::string_view text) {
    int shift = 0;
    if (!text.empty() && SuffixShift(text.back()) >= 0) {
        shift = SuffixShift(text.back());
        text.remove_suffix(1);
    }
    // from_chars would take a leading '-'; only digits are a size.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Lowering the limit instead of raising the value keeps this test from overflowing: with K,
    // 9007199254740991 passes and 9007199254740992 is refused.
    if (value > (std::numeric_limits<std::int64_t>::max() >> shift))
        return std::nullopt;
    return value << shift;
}
