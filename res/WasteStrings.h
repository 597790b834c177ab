#pragma once

#include "Translatable.h"

#include <string_view>

// The texts of the window that shows where the wasted space lies. "%1" and the like stand for
// what is put in when the text is shown.
namespace res {

inline constexpr std::string_view kWasteWindowTitle =
    TRANSLATABLE("Window", "Wasted Space by Folder");
// %1 the wasted space, %2 the folders holding it, %3 the pairs of folders, %4 the full copies
// among them, %5 the date and time the figures were taken.
inline constexpr std::string_view kWasteSummaryText = TRANSLATABLE(
    "Window",
    "%1 wasted in %2 folders; %3 pairs of folders copy each other, %4 of them full copies. "
    "As of %5.");
inline constexpr std::string_view kWasteBackText = TRANSLATABLE("Window", "&Back");
inline constexpr std::string_view kWasteSavePictureText =
    TRANSLATABLE("Window", "Save &Picture...");
// What the treemap shows when it is not zoomed into a folder.
inline constexpr std::string_view kWasteShowingAllText = TRANSLATABLE("Window", "All search paths");

// The treemap, as accessibility names it and describes it: %1 the folders, most first, each as
// kWasteTreemapFolderText (%1 the folder, %2 its wasted space, %3 its share of the folder).
inline constexpr std::string_view kWasteTreemapName =
    TRANSLATABLE("Window", "Treemap of Wasted Space");
inline constexpr std::string_view kWasteTreemapDescription =
    TRANSLATABLE("Window", "Rectangles sized by wasted space. The folders wasting the most: %1.");
inline constexpr std::string_view kWasteTreemapFolderText = TRANSLATABLE("Window", "%1, %2 (%3)");
inline constexpr std::string_view kWasteTreemapNothingText =
    TRANSLATABLE("Window", "No folder wastes space.");
// A rectangle's tooltip: %1 the folder, %2 its wasted space, %3 its size, %4 the share, %5 its
// duplicates, %6 its files.
inline constexpr std::string_view kWasteTreemapTip =
    TRANSLATABLE("Window", "%1\nWasted: %2 of %3 (%4)\nDuplicates: %5\nFiles: %6");

// The two tables, their names and column headers.
inline constexpr std::string_view kWasteFoldersName =
    TRANSLATABLE("Window", "Folders by Wasted Space");
inline constexpr std::string_view kWasteFolderColumns[] = {
    TRANSLATABLE("Window", "Folder"), TRANSLATABLE("Window", "Wasted"),
    TRANSLATABLE("Window", "Share"), TRANSLATABLE("Window", "Duplicates"),
    TRANSLATABLE("Window", "Size")};
inline constexpr std::string_view kWastePairsName =
    TRANSLATABLE("Window", "Folders That Copy Each Other");
inline constexpr std::string_view kWastePairColumns[] = {
    TRANSLATABLE("Window", "Folder"), TRANSLATABLE("Window", "Copies In"),
    TRANSLATABLE("Window", "Full Copy"), TRANSLATABLE("Window", "Shared"),
    TRANSLATABLE("Window", "Shared Files")};
inline constexpr std::string_view kWasteFullCopyText = TRANSLATABLE("Window", "Yes");
inline constexpr std::string_view kWastePartialCopyText = TRANSLATABLE("Window", "No");
// A pair's tooltip: %1 and %5 the folders; %2 of %3 files (%4) of the first have a copy in
// the second, %6 of %7 files (%8) of the second in the first.
inline constexpr std::string_view kWastePairTip = TRANSLATABLE(
    "Window",
    "%1\n%2 of %3 files (%4) have a copy in the folder below.\n%5\n%6 of %7 files (%8) have a "
    "copy in the folder above.");

// Save Picture: the file chooser, and what goes wrong.
inline constexpr std::string_view kSavePictureTitle = TRANSLATABLE("Window", "Save Picture");
inline constexpr std::string_view kSavePictureFilters =
    TRANSLATABLE("Window", "PNG image (*.png);;SVG image (*.svg)");
inline constexpr std::string_view kSavePictureUnknownText = TRANSLATABLE(
    "Window", "Name the file with .png or .svg at its end: the format follows the name.");
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kSavePictureFailedText =
    TRANSLATABLE("Window", "The picture could not be written to");

} // namespace res
