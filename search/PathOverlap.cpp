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

void CPathOverlapIndex::Add(std::string_view path, std::size_t index) {
    m_paths.emplace(WithoutTrailingSlashes(path), index);
}

std::optional<std::size_t> CPathOverlapIndex::Find(std::string_view newPath) const {
    const std::string_view added = WithoutTrailingSlashes(newPath);
    std::optional<std::size_t> first;
    const auto consider = [&](std::size_t index) {
        if (!first || index < *first)
            first = index;
    };
    // The path itself, and every folder above it at a '/' boundary.
    if (const auto same = m_paths.find(added); same != m_paths.end())
        consider(same->second);
    for (std::size_t slash = added.find('/'); slash != std::string_view::npos;
         slash = added.find('/', slash + 1))
        if (const auto above = m_paths.find(added.substr(0, slash)); above != m_paths.end())
            consider(above->second);
    // Every path below it: they sort together, right after its own bytes and a '/'.
    const std::string below = std::string(added) + '/';
    for (auto at = m_paths.lower_bound(below);
         at != m_paths.end() && std::string_view(at->first).starts_with(below); ++at)
        consider(at->second);
    return first;
}
