/*
 * Describes the options dialog: patterns to leave out, size limits, protected folders and a file
 * system switch. The multi-line boxes take one entry a line, and each size limit is a digits-only
 * box beside a list of units.
 */
#include "DialogTemplate.h"

#include "ResourceIds.h"
#include "Translatable.h"

namespace res {
namespace {

// Each label stands just before the box it names and holds the access key, since the box has no
// text of its own; keep such pairs together when adding rows. The keys L, N, X, P, F, S, O and C
// are distinct.
constexpr ControlTemplate kOptionsControls[] = {
    {IDC_STATIC, ControlKind::Static,
     TRANSLATABLE(
         "Window",
         "&Leave out the files and folders whose name matches one of these patterns, one a line "
         "(for example *.tmp or .git):"),
     7, 7, 236, 16},
    {IDC_OPTIONS_EXCLUDE, ControlKind::Edit, "", 7, 25, 236, 60, kMultiLine},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "Mi&nimum size:"), 7, 93, 50, 8},
    {IDC_OPTIONS_MIN_SIZE, ControlKind::Edit, "", 60, 91, 80, 12, kNumber},
    {IDC_OPTIONS_MIN_UNIT, ControlKind::ComboBox, "", 144, 91, 40, 12},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "Ma&ximum size:"), 7, 109, 50, 8},
    {IDC_OPTIONS_MAX_SIZE, ControlKind::Edit, "", 60, 107, 80, 12, kNumber},
    {IDC_OPTIONS_MAX_UNIT, ControlKind::ComboBox, "", 144, 107, 40, 12},
    {IDC_STATIC, ControlKind::Static,
     TRANSLATABLE("Window", "&Protected folders: no command removes or replaces a file in them, "
                            "one a line:"),
     7, 125, 236, 16},
    {IDC_OPTIONS_PROTECTED, ControlKind::Edit, "", 7, 143, 182, 40, kMultiLine},
    {IDC_OPTIONS_ADD_PROTECTED, ControlKind::PushButton, TRANSLATABLE("Window", "Add &Folder..."),
     193, 143, 50, 14},
    {IDC_OPTIONS_ONE_FILE_SYSTEM, ControlKind::CheckBox,
     TRANSLATABLE("Window", "&Stay on each search path's file system"), 7, 189, 236, 10},
    {IDC_STATIC, ControlKind::Static,
     TRANSLATABLE("Window",
                  "An empty size sets no limit. The options apply from the next search on."),
     7, 203, 236, 8},
    {IDOK, ControlKind::DefPushButton, TRANSLATABLE("Window", "&OK"), 139, 216, 50, 14},
    {IDCANCEL, ControlKind::PushButton, TRANSLATABLE("Window", "&Cancel"), 193, 216, 50, 14},
};

} // namespace

// Positions are absolute, so a row added in the middle means moving those below it and raising the
// height. At present the buttons end at 216 + 14 = 230 of 236, and the widest rows at 7 + 236 =
// 243 of 250.
const DialogTemplate kOptionsTemplate{
    IDD_OPTIONS, TRANSLATABLE("Window", "Options"), 250, 236, 8, kModalFrame, kOptionsControls,
};

} // namespace res
