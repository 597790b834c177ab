/*
 * Describes the About dialog as constant data: its controls, its frame and a separate hint line
 * that is not part of the control array.
 */
#include "DialogTemplate.h"

#include "ResourceIds.h"
#include "Strings.h"
#include "Translatable.h"

namespace res {
namespace {

// Several rows share IDC_STATIC, so that id cannot single one out; the controls that need to be
// found have ids of their own.
constexpr ControlTemplate kAboutControls[] = {
    {IDC_STATIC, ControlKind::Icon, "", 11, 17, 20, 20},
    {IDC_STATIC, ControlKind::Static, kProductTitle, 40, 10, 119, 8, kNoPrefix},
    {IDC_STATIC, ControlKind::Static, kNoticeLine, 40, 23, 158, 8},
    {IDOK, ControlKind::DefPushButton, TRANSLATABLE("Window", "&OK"), 203, 7, 50, 14},
    // The About box binds it to the web link control, which takes the clicks.
    {IDC_ABOUT_LINK, ControlKind::Static, kWebHost, 40, 35, 80, 8},
    {IDC_STATIC, ControlKind::Static,
     TRANSLATABLE(
         "Window",
         "This Software is provided FREE, but donations are greatly appreciated and aid towards "
         "future development && versions."),
     40, 50, 150, 24},
    {IDC_ABOUT_DONATE, ControlKind::PushButton, TRANSLATABLE("Window", "&Dontate"), 203, 48, 50,
     14},
};

} // namespace

// Fits below the lowest control, which ends at 50 + 24 = 74, and ends itself at 79 + 8 = 87,
// inside the dialog's height of 92.
const ControlTemplate kAboutMenuHint{
    IDC_STATIC, ControlKind::Static, kWindowMenuHint, 11, 79, 242, 8, kNoPrefix};

const DialogTemplate kAboutTemplate{
    IDD_ABOUTBOX, TRANSLATABLE("Window", "About..."), 260, 92, 8, kModalFrame, kAboutControls};

} // namespace res
