#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A size limit as a user types it: a whole number of bytes, or one followed by K, M, G or T
// (either case) for KiB, MiB, GiB or TiB. Nothing else: no sign, no spaces, no fraction, no
// "B". Empty when the text is not such a size or the size does not fit in 63 bits.
std::optional<std::int64_t> ParseSizeText(std::string_view text);
