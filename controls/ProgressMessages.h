#pragma once

#include <cstdint>

// The progress-bar messages CLabelProgressCtrl answers, with the numbers other code may already
// send them by. The numbers are fixed: they are the control's message interface.
inline constexpr unsigned WM_USER = 0x0400;

inline constexpr unsigned PBM_SETRANGE = WM_USER + 1;
inline constexpr unsigned PBM_SETPOS = WM_USER + 2;
inline constexpr unsigned PBM_DELTAPOS = WM_USER + 3;
inline constexpr unsigned PBM_SETSTEP = WM_USER + 4;
inline constexpr unsigned PBM_STEPIT = WM_USER + 5;
inline constexpr unsigned PBM_SETRANGE32 = WM_USER + 6;
inline constexpr unsigned PBM_GETRANGE = WM_USER + 7;
inline constexpr unsigned PBM_GETPOS = WM_USER + 8;
inline constexpr unsigned PBM_SETBARCOLOR = WM_USER + 9;
inline constexpr unsigned CCM_SETBKCOLOR = 0x2001;
inline constexpr unsigned PBM_SETBKCOLOR = CCM_SETBKCOLOR;
inline constexpr unsigned PBM_SETLABELCOLOR = WM_USER + 100;
inline constexpr unsigned PBM_SHOWLABEL = WM_USER + 101;

// Receives both bounds of PBM_GETRANGE.
struct PBRANGE {
    int iLow;
    int iHigh;
};

// The lParam of PBM_SETRANGE: the lower bound in the low word, the upper in the high word.
constexpr std::intptr_t MakeRangeParam(std::uint16_t lower, std::uint16_t upper) {
    return std::intptr_t(std::uint32_t(lower) | std::uint32_t(upper) << 16);
}
