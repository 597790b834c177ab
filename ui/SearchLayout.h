#pragma once

#include <QRect>
#include <QSize>

// The main dialog's resize rules. The path list keeps its top and height and stretches
// sideways; the result list keeps its top and takes all new width and height; the progress
// control keeps its height, stretches sideways and keeps its distance from the bottom. The
// buttons and check boxes never move.
//
// The twelve values are remembered once for the program, not per dialog, and recorded from
// the controls as the template placed them.
class CSearchLayout {
public:
    struct Placement {
        QRect results;  // 1002
        QRect paths;    // 1001
        QRect progress; // 1009
    };

    // The smallest window, frame included, that the user can drag the main dialog to.
    static constexpr QSize kMinimumWindowSize{580, 350};

    // Remembers the margins of the three controls in a client area of size `client`.
    static void Record(const QSize& client, const Placement& controls);
    // Where the three controls go in a client area of size `client`. A width or height that
    // comes out negative (a client area smaller than the margins) is zero.
    static Placement Apply(const QSize& client);
};
