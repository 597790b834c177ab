#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// A moment as the results files name it: "2026-03-01T14:05:09Z", in UTC, to the second.
std::string UtcText(std::time_t moment);
// The moment such a text names; none for any other text.
std::optional<std::time_t> ParseUtcText(std::string_view text);
