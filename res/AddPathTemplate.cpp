#include "DialogTemplate.h"

#include "ResourceIds.h"
#include "Translatable.h"

namespace res {
namespace {

// OK carries 1004, not the framework's OK id; as the default button it receives Enter.
constexpr ControlTemplate kAddPathControls[] = {
    {IDC_ADD_PATH_EDIT, ControlKind::Edit, "", 18, 21, 215, 14},
    {IDC_ADD_PATH_BROWSE, ControlKind::PushButton, "&...", 237, 21, 19, 14},
    {IDC_ADD_PATH_OK, ControlKind::DefPushButton, TRANSLATABLE("Window", "&OK"), 82, 42, 50, 14},
    {IDCANCEL, ControlKind::PushButton, TRANSLATABLE("Window", "&Cancel"), 138, 42, 50, 14},
    {IDC_STATIC, ControlKind::Static,
     TRANSLATABLE("Window", "Type or paste a path below, or click the [...] to browse for a path"),
     20, 7, 211, 8},
};

} // namespace

const DialogTemplate kAddPathTemplate{
    IDD_ADD_PATH,     TRANSLATABLE("Window", "Add a Search Path"), 269, 63, 8, kModalFrame,
    kAddPathControls,
};

} // namespace res
