#pragma once

#include <cstddef>
#include <string_view>

// Length of the valid UTF-8 sequence that starts at text[pos], with its code point in cp, or 0
// when the byte there starts none (a stray continuation byte, an overlong or truncated
// sequence, a surrogate, a value beyond U+10FFFF). Paths are bytes: callers treat such a byte
// as a character of its own.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos, char32_t& cp);
