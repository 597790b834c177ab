#pragma once

#include <cstdint>
#include <string>

// A byte count as "%.2f" with the largest unit of powers of 1024 that the count reaches
// ("bytes", "KB", "MB", "GB", "TB"); negative counts stay in bytes.
std::string FormatSize(std::int64_t bytes);
