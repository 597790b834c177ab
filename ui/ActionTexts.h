#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// What the freeing commands say they free, in the user's language.

// "12 files, 3.40 MB": beside each command's menu text.
QString FreedSpaceText(std::int64_t files, std::int64_t bytes);
// What the group window's marks free: "128 files, 3.40 GB in 57 groups".
QString MarkedSpaceText(std::int64_t files, std::int64_t bytes, std::int64_t groups);
// A command's question (%1 the files, %2 their size) asked before it runs:
// "Move 12 files (3.40 MB) to the trash?".
QString ActionQuestion(std::string_view question, std::int64_t files, std::int64_t bytes);
