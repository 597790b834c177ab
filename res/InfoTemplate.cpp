/*
 * Describes the dialog about one duplicate and its original: two paths, a checksum and a size in
 * read-only boxes, with buttons to open either file. The boxes start empty and have ids of their
 * own through which they can be filled.
 */
#include "DialogTemplate.h"

#include "ResourceIds.h"
#include "Translatable.h"

namespace res {
namespace {

// Array order is tab order, so Close comes first although it sits at the bottom. The labels all
// end at 57 (17 + 40, 11 + 46), two units before the boxes at 59; a longer label needs a smaller x
// to keep that edge.
constexpr ControlTemplate kInfoControls[] = {
    {IDCANCEL, ControlKind::DefPushButton, TRANSLATABLE("Window", "&Close"), 23, 69, 60, 14},
    {IDC_INFO_OPEN_ORIGINAL, ControlKind::PushButton, TRANSLATABLE("Window", "Open &Original"), 90,
     69, 60, 14},
    {IDC_INFO_OPEN_DUPLICATE, ControlKind::PushButton, TRANSLATABLE("Window", "Open &Duplicate"),
     157, 69, 60, 14},
    {IDC_INFO_ORIGINAL, ControlKind::Edit, "", 59, 14, 167, 12, kReadOnly},
    {IDC_INFO_DUPLICATE, ControlKind::Edit, "", 59, 28, 167, 12, kReadOnly},
    {IDC_INFO_CRC, ControlKind::Edit, "", 59, 41, 167, 12, kReadOnly},
    {IDC_INFO_SIZE, ControlKind::Edit, "", 59, 55, 167, 12, kReadOnly},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "Original File:"), 17, 14, 40, 8},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "Duplicate File:"), 11, 28, 46, 8},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "File CRC:"), 27, 41, 30, 8},
    {IDC_STATIC, ControlKind::Static, TRANSLATABLE("Window", "Size in Bytes:"), 13, 55, 44, 8},
    {IDC_INFO_GROUP, ControlKind::GroupBox, "", 7, 4, 226, 83},
};

} // namespace

// Resizable, but without minimise and maximise boxes.
const DialogTemplate kInfoTemplate{
    IDD_INFO, TRANSLATABLE("Window", "Duplcate Info"), 240, 94, 8, kResizable, kInfoControls};

} // namespace res
