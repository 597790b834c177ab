#include "PathOverlap.h"

#include "PathTrim.h"

namespace {

// True when `path` lies below `folder`: folder's bytes, then a '/'. Below the root, which
// trims to "", lies every absolute path.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

} // namespace

bool PathsOverlap(std::string_view newPath, std::string_view storedPath) {
    const std::string_view added = WithoutTrailingSlashes(newPath);
    const std::string_view stored = WithoutTrailingSlashes(storedPath);
    return added == stored || IsBelow(added, stored) || IsBelow(stored, added);
}

std::optional<std::size_t> FindOverlap(std::string_view newPath,
                                       const std::vector<std::string>& storedPaths) {
    for (std::size_t i = 0; i < storedPaths.size(); ++i)
        if (PathsOverlap(newPath, storedPaths[i]))
            return i;
    return std::nullopt;
}

std::string OverlapMessage(std::string_view storedPath) {
    std::string message(kOverlapMessagePrefix);
    message += storedPath;
    return message;
}
