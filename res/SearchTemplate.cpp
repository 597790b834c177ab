/*
 * Lays out the main search window as constant data: a table of controls, each with its identifier,
 * kind, caption and rectangle, and a dialog template that takes in the table. The Cancel button
 * starts hidden.
 */
#include "DialogTemplate.h"

#include "ResourceIds.h"
#include "Strings.h"
#include "Translatable.h"

namespace res {
namespace {

// Main dialog: no control is a default push button, and none carries the OK or Cancel id.
constexpr ControlTemplate kSearchControls[] = {
    {IDC_SEARCH_ADD_PATH, ControlKind::PushButton, TRANSLATABLE("Window", "&Add a Search Path"), 7,
     10, 72, 14},
    {IDC_SEARCH_START, ControlKind::PushButton, TRANSLATABLE("Window", "&Start Search"), 82, 10, 72,
     14},
    {IDC_SEARCH_CANCEL_DELETE, ControlKind::PushButton, TRANSLATABLE("Window", "&Cancel"), 157, 10,
     72, 14, kHidden},
    {IDC_SEARCH_INCLUDE_EMPTY, ControlKind::CheckBox,
     TRANSLATABLE("Window", "&Include Empty Files"), 251, 7, 77, 10},
    {IDC_SEARCH_FAST_CRC, ControlKind::CheckBox, TRANSLATABLE("Window", "&Fast CRC Checking"), 251,
     17, 77, 10},
    {IDC_SEARCH_PATH_LIST, ControlKind::ListView, "", 7, 32, 374, 53},
    {IDC_SEARCH_RESULT_LIST, ControlKind::ListView, "", 7, 90, 374, 92},
    {IDC_SEARCH_PROGRESS, ControlKind::ProgressBar, "", 7, 187, 374, 10},
};

} // namespace

// The lists and the progress bar start at 7 and are 374 wide, which leaves 7 of the 388 at the
// right; the bar ends at 187 + 10 = 197, 7 above 204.
const DialogTemplate kSearchTemplate{
    IDD_SEARCH_DIALOG, kProductTitle, 388, 204, 8, kResizable | kMinMaxBoxes, kSearchControls,
};

} // namespace res
