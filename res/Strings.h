#pragma once

#include <string_view>

// The program's fixed texts that are not part of a dialog template or menu.
namespace res {

// The product name and version as the window caption and the About box show it.
inline constexpr std::string_view kProductTitle = "Twinlook 2.0";

// String 101: the About item at the top of the main window's window menu.
inline constexpr std::string_view kAboutMenuText = "&About Corvena...";
// Below it, after a separator, the window-wide commands, then another separator and Close.
inline constexpr std::string_view kOptionsMenuText = "&Options...";
inline constexpr std::string_view kOpenResultsMenuText = "&Open Results...";
inline constexpr std::string_view kSaveResultsMenuText = "&Save Results...";
inline constexpr std::string_view kCloseMenuText = "&Close";

// Our web site: the text of the About box's link and the host of the donation page.
inline constexpr std::string_view kWebHost = "www.twinlook.org";
inline constexpr std::string_view kDonatePage = "/donate.htm";
inline constexpr std::string_view kNoticeLine = "Copyright (C) 2026 The Twinlook Developers";

// Texts of the Start/Stop button (1000) in each state of a search.
inline constexpr std::string_view kStartSearchText = "&Start Search";
inline constexpr std::string_view kStopSearchText = "&Stop Search";
inline constexpr std::string_view kStoppingSearchText = "&Stopping Search...";

// Add-path dialog (129) and its folder picker. A path that does not exist is refused in a box
// with this caption (its text, which the command line prints too, is in search/).
inline constexpr std::string_view kPathMissingCaption = "Cannot Access Path";
inline constexpr std::string_view kPickerTitle = "Select a Search Path.";
inline constexpr std::string_view kPickedPathMissingText =
    "Cannot access the path for the selected item!";
inline constexpr std::string_view kInvalidPathCaption = "Invalid Path";
inline constexpr std::string_view kNoShellPathText =
    "The shell did not return a path for the selected item!";

// Options dialog (134): the size units offered, in powers of 1024, and its messages.
inline constexpr std::string_view kSizeUnits[] = {"bytes", "KB", "MB", "GB"};
inline constexpr std::string_view kMinimumSizeName = "Minimum size";
inline constexpr std::string_view kMaximumSizeName = "Maximum size";
inline constexpr std::string_view kSizeUnitName = "unit";
inline constexpr std::string_view kSizeTooLargeText =
    "A size that large cannot be searched for: the largest is 8 EB.";
// Followed by the settings file's name.
inline constexpr std::string_view kOptionsNotSavedText = "The options could not be saved in";
// Followed by the refused pattern in quotes and, after a colon, what is wrong with it.
inline constexpr std::string_view kPatternRefusedText = "This pattern cannot be used:";
inline constexpr std::string_view kSizesCrossText =
    "The minimum size is larger than the maximum size: no file would be found.";

// Save Results: the file chooser, and what goes wrong.
inline constexpr std::string_view kSaveResultsTitle = "Save Results";
inline constexpr std::string_view kSaveResultsFilters =
    "Tab-separated values (*.tsv);;Comma-separated values (*.csv);;JSON (*.json)";
inline constexpr std::string_view kSaveFormatUnknownText =
    "Name the file with .tsv, .csv or .json at its end: the format follows the name.";
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kSaveFailedText = "The results could not be written to";

// Open Results: the file chooser, what goes wrong, and why rows opened from tsv or csv cannot
// be acted on (the tooltip of the commands that would).
inline constexpr std::string_view kOpenResultsTitle = "Open Results";
inline constexpr std::string_view kOpenResultsFilters =
    "Saved results (*.json *.tsv *.csv);;JSON (*.json);;Tab-separated values (*.tsv);;"
    "Comma-separated values (*.csv);;All files (*)";
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kOpenFailedText = "The results could not be read from";
// The status line while the file is read.
inline constexpr std::string_view kReadingResultsText = "Reading Saved Results...";
inline constexpr std::string_view kListingOnlyTip =
    "These rows were opened from tsv or csv results, which do not say which files were found: "
    "nothing can be checked again, so nothing is removed or replaced. Results saved as json "
    "can be acted on.";

} // namespace res
