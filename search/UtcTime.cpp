/*
 * Converts between time_t and the 20-character UTC text. The parser checks its answer by
 * formatting it again, so a text is accepted only when UtcText gives back the same characters.
 */
#include "UtcTime.h"

#include <cstdio>

std::string UtcText(std::time_t moment) {
    std::tm utc{};
    if (!::gmtime_r(&moment, &utc))
        return {};
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, n);
}

std::optional<std::time_t> ParseUtcText(std::string_view text) {
    std::tm utc{};
    int consumed = 0;
    const std::string copy(text);
    if (copy.size() != 20 ||
        std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6 ||
        consumed != 20)
        return std::nullopt;
    // struct tm counts years from 1900 and months from 0: 2026-03 becomes 126 and 2.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    const std::time_t moment = ::timegm(&utc);
    // timegm folds 2026-02-30 into March: only a text it gives back is one it names.
    if (UtcText(moment) != copy)
        return std::nullopt;
    return moment;
}
