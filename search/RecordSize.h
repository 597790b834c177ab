#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

// A result record's size text (decimal bytes, as the size pass wrote it) as a number.
inline std::int64_t RecordSizeValue(std::string_view sizeText) {
    std::int64_t value = 0;
    std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), value);
    return value;
}
