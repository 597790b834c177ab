#pragma once

#include "ActionCommands.h"

#include <QString>

#include <cstdint>

// What the freeing commands of menu 131 say they free, in the user's language.

// "12 files, 3.40 MB": beside each command's menu text.
QString FreedSpaceText(std::int64_t files, std::int64_t bytes);
// The question asked before the command runs: "Move 12 files (3.40 MB) to the trash?".
QString ActionQuestion(const res::ActionCommand& command, std::int64_t files, std::int64_t bytes);
