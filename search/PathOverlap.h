#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rule that keeps two search paths from overlapping, shared by the window and the command
// line. A new path overlaps a stored one when, after lower-casing both, the shorter occurs
// anywhere in the longer (not only at its start), so equal-length paths overlap exactly when
// they are equal after lower-casing.

inline constexpr std::string_view kOverlapCaption = "Cannot Add Search Path";
inline constexpr std::string_view kOverlapMessagePrefix =
    "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
    "Already Added Path Is...\n";

// Lower-cases a path character by character: UTF-8 sequences by their Unicode lower-case form,
// ASCII letters as usual. Bytes that are not part of valid UTF-8 are kept as they are, each one
// a character of its own, so names that are not UTF-8 still compare byte for byte.
std::string LowerPath(std::string_view path);

// True when needle occurs in haystack starting and ending at character boundaries (UTF-8
// sequences, or single bytes where the text is not UTF-8), so a match never splits a character.
bool ContainsAtBoundary(std::string_view haystack, std::string_view needle);

// True when the new path and the stored path overlap.
bool PathsOverlap(std::string_view newPath, std::string_view storedPath);

// Index of the first stored path, from index 0 upward, that the new path overlaps.
std::optional<std::size_t> FindOverlap(std::string_view newPath,
                                       const std::vector<std::string>& storedPaths);

// The refusal text, naming the stored path in the case in which it was stored.
std::string OverlapMessage(std::string_view storedPath);
