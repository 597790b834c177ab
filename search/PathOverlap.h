#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rule that keeps two search paths from overlapping, shared by the window and the command
// line. After their trailing '/' are trimmed, a new path overlaps a stored one when the two are
// equal, or one lies below the other at a '/' boundary, compared byte for byte: names are
// case-sensitive, and "/data/ab" neither contains nor lies in "/data/abc".

inline constexpr std::string_view kOverlapCaption = "Cannot Add Search Path";
inline constexpr std::string_view kOverlapMessagePrefix =
    "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
    "Already Added Path Is...\n";

// True when the new path and the stored path overlap.
bool PathsOverlap(std::string_view newPath, std::string_view storedPath);

// Index of the first stored path, from index 0 upward, that the new path overlaps.
std::optional<std::size_t> FindOverlap(std::string_view newPath,
                                       const std::vector<std::string>& storedPaths);

// The refusal text, naming the stored path as it was stored.
std::string OverlapMessage(std::string_view storedPath);
