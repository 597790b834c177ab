#pragma once

#include "Translatable.h"
#include <string_view>

// The program's fixed texts that are not part of a dialog template or menu.
namespace res {

// The product name and version as the window caption and the About box show it.
inline constexpr std::string_view kProductTitle = "Twinlook 2.0";

// String 101: the About item at the top of the main window's window menu.
inline constexpr std::string_view kAboutMenuText = TRANSLATABLE("Window", "&About Corvena...");
// Below it, after a separator, the window-wide commands, then another separator and Close.
inline constexpr std::string_view kOptionsMenuText = TRANSLATABLE("Window", "&Options...");
inline constexpr std::string_view kOpenResultsMenuText = TRANSLATABLE("Window", "Open &Results...");
inline constexpr std::string_view kSaveResultsMenuText = TRANSLATABLE("Window", "&Save Results...");
inline constexpr std::string_view kGroupsMenuText = TRANSLATABLE("Window", "&Groups...");
inline constexpr std::string_view kWastedSpaceMenuText =
    TRANSLATABLE("Window", "&Wasted Space by Folder...");
inline constexpr std::string_view kCloseMenuText = TRANSLATABLE("Window", "&Close");
// The About box's hint at how that menu opens.
inline constexpr std::string_view kWindowMenuHint =
    TRANSLATABLE("Window", "Window menu: Alt+Space, or right-click the window's background.");

// Our web site: the text of the About box's link and the host of the donation page.
inline constexpr std::string_view kWebHost = "www.twinlook.org";
inline constexpr std::string_view kDonatePage = "/donate.htm";
inline constexpr std::string_view kNoticeLine = "Copyright (C) 2026 The Twinlook Developers";

// The summary of a desktop notification when a long search ends (its body is the status line).
inline constexpr std::string_view kSearchDoneNotice = TRANSLATABLE("Window", "Search Finished");

// Texts of the Start/Stop button (1000) in each state of a search.
inline constexpr std::string_view kStartSearchText = TRANSLATABLE("Window", "&Start Search");
inline constexpr std::string_view kStopSearchText = TRANSLATABLE("Window", "&Stop Search");
inline constexpr std::string_view kStoppingSearchText =
    TRANSLATABLE("Window", "&Stopping Search...");

// Add-path dialog (129) and its folder picker. A path that does not exist is refused in a box
// with this caption (its text, which the command line prints too, is in search/).
inline constexpr std::string_view kPathMissingCaption =
    TRANSLATABLE("Window", "Cannot Access Path");
inline constexpr std::string_view kPickerTitle = TRANSLATABLE("Window", "Select a Search Path.");
inline constexpr std::string_view kPickedPathMissingText =
    TRANSLATABLE("Window", "Cannot access the path for the selected item!");
inline constexpr std::string_view kInvalidPathCaption = TRANSLATABLE("Window", "Invalid Path");
inline constexpr std::string_view kNoShellPathText =
    TRANSLATABLE("Window", "The shell did not return a path for the selected item!");

// Options dialog (134): the size units offered, in powers of 1024, and its messages.
inline constexpr std::string_view kSizeUnits[] = {
    TRANSLATABLE("Window", "bytes"), TRANSLATABLE("Window", "KB"), TRANSLATABLE("Window", "MB"),
    TRANSLATABLE("Window", "GB")};
inline constexpr std::string_view kMinimumSizeName = TRANSLATABLE("Window", "Minimum size");
inline constexpr std::string_view kMaximumSizeName = TRANSLATABLE("Window", "Maximum size");
inline constexpr std::string_view kSizeUnitName = TRANSLATABLE("Window", "unit");
inline constexpr std::string_view kSizeTooLargeText =
    TRANSLATABLE("Window", "A size that large cannot be searched for: the largest is 8 EB.");
// Followed by the settings file's name.
inline constexpr std::string_view kOptionsNotSavedText =
    TRANSLATABLE("Window", "The options could not be saved in");
// Followed by the refused pattern in quotes and, after a colon, what is wrong with it.
inline constexpr std::string_view kPatternRefusedText =
    TRANSLATABLE("Window", "This pattern cannot be used:");
inline constexpr std::string_view kSizesCrossText = TRANSLATABLE(
    "Window", "The minimum size is larger than the maximum size: no file would be found.");
// The protected folders' field, to screen readers.
inline constexpr std::string_view kProtectedFoldersName =
    TRANSLATABLE("Window", "Protected folders");
// A protected folder that is not there; followed by the folder as typed.
inline constexpr std::string_view kProtectedMissingText =
    TRANSLATABLE("Window", "This protected folder does not exist or is not a folder:");
inline constexpr std::string_view kProtectedPickerTitle =
    TRANSLATABLE("Window", "Select a Folder to Protect.");

// Save Results: the file chooser, and what goes wrong.
inline constexpr std::string_view kSaveResultsTitle = TRANSLATABLE("Window", "Save Results");
inline constexpr std::string_view kSaveResultsFilters = TRANSLATABLE(
    "Window", "Tab-separated values (*.tsv);;Comma-separated values (*.csv);;JSON (*.json)");
inline constexpr std::string_view kSaveFormatUnknownText = TRANSLATABLE(
    "Window", "Name the file with .tsv, .csv or .json at its end: the format follows the name.");
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kSaveFailedText =
    TRANSLATABLE("Window", "The results could not be written to");

// Open Results: the file chooser, what goes wrong, and why rows opened from tsv or csv cannot
// be acted on (the tooltip of the commands that would).
inline constexpr std::string_view kOpenResultsTitle = TRANSLATABLE("Window", "Open Results");
inline constexpr std::string_view kOpenResultsFilters =
    TRANSLATABLE("Window", "Saved results (*.json *.tsv *.csv);;JSON (*.json);;Tab-separated "
                           "values (*.tsv);;Comma-separated values (*.csv);;All files (*)");
// Followed by the file's name and, on the next line, the reason.
inline constexpr std::string_view kOpenFailedText =
    TRANSLATABLE("Window", "The results could not be read from");
// The status line while the file is read.
inline constexpr std::string_view kReadingResultsText =
    TRANSLATABLE("Window", "Reading Saved Results...");
// The tooltip of Wasted Space by Folder, greyed for rows read from saved results.
inline constexpr std::string_view kNoFoldersReadBackTip =
    TRANSLATABLE("Window", "Saved results do not keep the folders the search walked: search "
                           "again to see where the wasted space lies.");
inline constexpr std::string_view kListingOnlyTip = TRANSLATABLE(
    "Window", "These rows were opened from tsv or csv results, which do not say which files "
              "were found: nothing can be checked again, so nothing is removed or replaced. "
              "Results saved as json can be acted on.");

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
