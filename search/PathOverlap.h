#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rule that keeps two search paths from overlapping, shared by the window and the command
// line. After their trailing '/' are trimmed, a new path overlaps a stored one when the two are
// equal, or one lies below the other at a '/' boundary, compared byte for byte: names are
// case-sensitive, and "/data/ab" neither contains nor lies in "/data/abc".

// True when the new path and the stored path overlap.
bool PathsOverlap(std::string_view newPath, std::string_view storedPath);

// Index of the first stored path, from index 0 upward, that the new path overlaps.
std::optional<std::size_t> FindOverlap(std::string_view newPath,
                                       const std::vector<std::string>& storedPaths);

// The same rule over many paths added one after another (thousands given on a command line):
// the stored paths sorted, so that finding an overlap takes time in the new path's depth and
// the logarithm of their number instead of a look at every one.
class CPathOverlapIndex {
public:
    // The path stored as entry `index` of the list.
    void Add(std::string_view path, std::size_t index);
    // What FindOverlap gives for the paths added.
    std::optional<std::size_t> Find(std::string_view newPath) const;

private:
    std::map<std::string, std::size_t, std::less<>> m_paths; // trimmed
};
