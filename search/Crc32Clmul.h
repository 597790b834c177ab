#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 fold with carry-less multiplication (PCLMULQDQ), for x86 processors that have it.
// Folds 64 bytes per step in four independent lanes, several times faster than any table.

// True when this processor can run FoldClmul.
bool ClmulAvailable();

// Folds the first size & ~15 bytes (size at least 64) into the running register crc and
// returns the new register; the caller folds the remaining size % 16 bytes.
std::uint32_t FoldClmul(std::uint32_t crc, const unsigned char* data, std::size_t size);
