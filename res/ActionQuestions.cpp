/*
 * Builds English texts that state a number of files and their size, alone or within a question.
 * The wording of the count comes from FileCount and that of the size from FormatSize, so the texts
 * agree with one another.
 */
#include "ActionCommands.h"

#include "FormatSize.h"

namespace res {
namespace {

// Only 1 takes the singular: 0 gives "0 files".
std::string FileCount(std::int64_t files) {
    return std::to_string(files) + (files == 1 ? " file" : " files");
}

} // namespace

std::string FreedSpaceText(std::int64_t files, std::int64_t bytes) {
    return FileCount(files) + ", " + FormatSize(bytes);
}

// Extends FreedSpaceText by the groups, which have their own singular: "in 1 group", "in 2
// groups".
std::string MarkedSpaceText(std::int64_t files, std::int64_t bytes, std::int64_t groups) {
    return FreedSpaceText(files, bytes) + " in " + std::to_string(groups) +
           (groups == 1 ? " group" : " groups");
}

std::string TrashQuestion(std::int64_t files, std::int64_t bytes) {
    return "Move " + FileCount(files) + " (" + FormatSize(bytes) + ") to the trash?";
}

std::string HardLinkQuestion(std::int64_t files, std::int64_t bytes) {
    return "Replace " + FileCount(files) + " (" + FormatSize(bytes) + ") with hard links?";
}

std::string CloneQuestion(std::int64_t files, std::int64_t bytes) {
    return "Replace " + FileCount(files) + " (" + FormatSize(bytes) + ") with clones?";
}

// Alone among these questions, it adds that the step is final.
std::string DeleteQuestion(std::int64_t files, std::int64_t bytes) {
    return "Delete " + FileCount(files) + " (" + FormatSize(bytes) + ")? This cannot be undone.";
}

} // namespace res
