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
inline constexpr std::string_view kSaveResultsMenuText = "&Save Results...";
inline constexpr std::string_view kGroupsMenuText = "&Groups...";
inline constexpr std::string_view kWastedSpaceMenuText = "&Wasted Space by Folder...";
inline constexpr std::string_view kCloseMenuText = "&Close";
// The About box's hint at how that menu opens.
inline constexpr std::string_view kWindowMenuHint =
    "Window menu: Alt+Space, or right-click the window's background.";

// Our web site: the text of the About box's link and the host of the donation page.
inline constexpr std::string_view kWebHost = "www.twinlook.org";
inline constexpr std::string_view kDonatePage = "/donate.htm";
inline constexpr std::string_view kNoticeLine = "Copyright (C) 2026 The Twinlook Developers";

// The summary of a desktop notification when a long search ends (its body is the status line).
inline constexpr std::string_view kSearchDoneNotice = "Search Finished";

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
// The protected folders' field, to screen readers.
inline constexpr std::string_view kProtectedFoldersName = "Protected folders";
// A protected folder that is not there; followed by the folder as typed.
inline constexpr std::string_view kProtectedMissingText =
    "This protected folder does not exist or is not a folder:";
inline constexpr std::string_view kProtectedPickerTitle = "Select a Folder to Protect.";

// Save Results: the file chooser, and what goes wrong.
inline constexpr std::string_view kSaveResultsTitle = "Save Results";
inline constexpr std::string_view kSaveResultsFilters =
    "Tab-separated values (*.tsv);;Comma-separated values (*.csv);;JSON (*.json)";
inline constexpr std::string_view kSaveFormatUnknownText =
    "Name the file with .tsv, .csv or .json at its end: the format follows the name.";
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kSaveFailedText = "The results could not be written to";

// The window's command line, `corvena [FOLDER]...`: its --help text and its refusal of an
// option it does not know (followed by the parser's reason, then kStartTryHelp).
inline constexpr std::string_view kStartDescription =
    "Finds duplicate files below the folders given and lets you remove the copies you do not "
    "need. Each FOLDER is added to the search paths as the Add a Search Path dialog adds it; a "
    "file adds the folder that holds it.";
inline constexpr std::string_view kStartHelpOption = "Print this help and exit.";
inline constexpr std::string_view kStartVersionOption = "Print the version and exit.";
inline constexpr std::string_view kStartFolderName = "FOLDER";
inline constexpr std::string_view kStartFolderText = "A folder to search (any number).";
inline constexpr std::string_view kStartFolderSyntax = "[FOLDER]...";
inline constexpr std::string_view kStartTryHelp = "Try 'corvena --help'.";

} // namespace res
