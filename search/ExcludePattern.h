#pragma once

#include "CoreTexts.h"

#include <string_view>

// An exclude pattern is matched against one name, never a path: one that is empty or holds a
// '/' could never match anything, and is surely a slip. Empty when the pattern can be used,
// otherwise what is wrong with it.
inline std::string_view ExcludePatternProblem(std::string_view pattern) {
    if (pattern.empty())
        return kEmptyPatternProblem;
    if (pattern.find('/') != std::string_view::npos)
        return kPatternWithSlashProblem;
    return {};
}
