#pragma once

// Every numeric identifier of the program's resources: dialogs, controls, menus, commands.
// Control identifiers repeat between dialogs (1000 is a different button in each), so each
// carries the name of its dialog.
namespace res {

// Dialog templates, menus, strings, icon.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_SEARCH_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_ADD_PATH = 129;
inline constexpr int IDR_PATHS_MENU = 130;
inline constexpr int IDR_RESULTS_MENU = 131;
inline constexpr int IDD_INFO = 133;
inline constexpr int IDD_OPTIONS = 134;

// A control without an identifier (labels, the About icon).
inline constexpr int IDC_STATIC = -1;
// The dialog framework's own OK and Cancel commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Main dialog (102).
inline constexpr int IDC_SEARCH_START = 1000;
inline constexpr int IDC_SEARCH_PATH_LIST = 1001;
inline constexpr int IDC_SEARCH_RESULT_LIST = 1002;
inline constexpr int IDC_SEARCH_ADD_PATH = 1004;
inline constexpr int IDC_SEARCH_INCLUDE_EMPTY = 1006;
inline constexpr int IDC_SEARCH_FAST_CRC = 1007;
inline constexpr int IDC_SEARCH_PROGRESS = 1009;
inline constexpr int IDC_SEARCH_CANCEL_DELETE = 1010;

// About box (100).
inline constexpr int IDC_ABOUT_DONATE = 1000;
inline constexpr int IDC_ABOUT_LINK = 1015;

// Add-path dialog (129).
inline constexpr int IDC_ADD_PATH_BROWSE = 1000;
inline constexpr int IDC_ADD_PATH_OK = 1004;
inline constexpr int IDC_ADD_PATH_EDIT = 1008;

// Duplicate info dialog (133).
inline constexpr int IDC_INFO_OPEN_ORIGINAL = 1000;
inline constexpr int IDC_INFO_OPEN_DUPLICATE = 1004;
inline constexpr int IDC_INFO_ORIGINAL = 1008;
inline constexpr int IDC_INFO_DUPLICATE = 1011;
inline constexpr int IDC_INFO_CRC = 1012;
inline constexpr int IDC_INFO_SIZE = 1013;
inline constexpr int IDC_INFO_GROUP = 1014;

// Options dialog (134).
inline constexpr int IDC_OPTIONS_EXCLUDE = 1000;
inline constexpr int IDC_OPTIONS_MIN_SIZE = 1001;
inline constexpr int IDC_OPTIONS_MIN_UNIT = 1002;
inline constexpr int IDC_OPTIONS_MAX_SIZE = 1003;
inline constexpr int IDC_OPTIONS_MAX_UNIT = 1004;
inline constexpr int IDC_OPTIONS_PROTECTED = 1005;
inline constexpr int IDC_OPTIONS_ADD_PROTECTED = 1006;
inline constexpr int IDC_OPTIONS_ONE_FILE_SYSTEM = 1007;

// Window menu of the main dialog.
inline constexpr int IDM_ABOUTBOX = 0x0010;
inline constexpr int IDM_OPTIONS = 0x0020;
inline constexpr int IDM_SAVE_RESULTS = 0x0030;
inline constexpr int IDM_GROUPS = 0x0040;
inline constexpr int IDM_WASTED_SPACE = 0x0050;
inline constexpr int IDM_OPEN_RESULTS = 0x0060;

// Menu 130, the search path list.
inline constexpr int ID_PATHS_REMOVE_SELECTED = 32771;
inline constexpr int ID_PATHS_REMOVE_ALL = 32777;
inline constexpr int ID_PATHS_ADD = 32780;

// Menu 131, the result list.
inline constexpr int ID_RESULTS_DELETE_SELECTED_DUPLICATES = 32772;
inline constexpr int ID_RESULTS_DELETE_ALL = 32773;
inline constexpr int ID_RESULTS_DELETE_SELECTED_ORIGINALS = 32774;
inline constexpr int ID_RESULTS_OPEN_SELECTED_ORIGINALS = 32775;
inline constexpr int ID_RESULTS_OPEN_SELECTED_DUPLICATES = 32776;
inline constexpr int ID_RESULTS_REMOVE_SELECTED = 32781;
// Appended to menu 131: freeing space in other ways than deleting, and the duplicate's folder.
inline constexpr int ID_RESULTS_TRASH_SELECTED = 32790;
inline constexpr int ID_RESULTS_LINK_SELECTED = 32791;
inline constexpr int ID_RESULTS_CLONE_SELECTED = 32792;
inline constexpr int ID_RESULTS_OPEN_CONTAINING_FOLDER = 32793;
// The group of the row with the selection mark, in the group window.
inline constexpr int ID_RESULTS_SHOW_GROUP = 32799;
// Its Sort By submenu: the rows by a column's texts, or in the order found.
inline constexpr int ID_RESULTS_SORT_CRC = 32794;
inline constexpr int ID_RESULTS_SORT_SIZE = 32795;
inline constexpr int ID_RESULTS_SORT_ORIGINAL = 32796;
inline constexpr int ID_RESULTS_SORT_DUPLICATE = 32797;
inline constexpr int ID_RESULTS_SORT_FOUND = 32798;

} // namespace res
