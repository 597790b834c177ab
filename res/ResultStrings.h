#pragma once

#include "Translatable.h"
#include <string_view>

// The questions the result list's commands ask before they delete or open files. Every one is
// captioned kAreYouSureCaption and answered Yes or No, Yes being the default.
namespace res {

inline constexpr std::string_view kAreYouSureCaption = TRANSLATABLE("Window", "Are you Sure?");

// Command 32772, with the question icon.
inline constexpr std::string_view kDeleteDuplicatesQuestion =
    TRANSLATABLE("Window", "Are you Sure you want to Delete the Selected Duplicate & Empty Files?");
// Command 32774, with the warning icon.
inline constexpr std::string_view kDeleteOriginalsQuestion = TRANSLATABLE(
    "Window",
    "Deleting Orginal Files is *NOT* Recommended!, you may end up deleting all copies of a "
    "file!\nAre you Sure you want to Delete the Selected Original Files?");
// Command 32773, with the question icon.
inline constexpr std::string_view kDeleteAllQuestion = TRANSLATABLE(
    "Window",
    "Are you Sure you want to Delete All The Duplicate & Empty Files?\nEvery File in the List "
    "Will Be Deleted If You Click Yes.");
// Commands 32776 and 32775, with the question icon.
inline constexpr std::string_view kOpenDuplicatesQuestion =
    TRANSLATABLE("Window", "Are you Sure you want to Open All the Selected Duplicate Files?");
inline constexpr std::string_view kOpenOriginalsQuestion =
    TRANSLATABLE("Window", "Are you Sure you want to Open All the Selected Original Files?");

} // namespace res
