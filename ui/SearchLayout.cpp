#include "SearchLayout.h"

#include <algorithm>

namespace {

// In the dialog's client coordinates. A right margin is the client's right edge minus the
// control's right edge, a bottom margin likewise from the client's bottom edge.
struct RememberedLayout {
    int L2 = 0, T2 = 0, R2 = 0, B2 = 0; // result list
    int L1 = 0, T1 = 0, H1 = 0, R1 = 0; // path list
    int L9 = 0, H9 = 0, R9 = 0, B9 = 0; // progress control
};

RememberedLayout g_layout;

// QRect's right() and bottom() are the last pixel inside; the edges here are one past it.
int RightEdge(const QRect& r) {
    return r.x() + r.width();
}
int BottomEdge(const QRect& r) {
    return r.y() + r.height();
}

QRect Sized(int x, int y, int width, int height) {
    return QRect(x, y, std::max(width, 0), std::max(height, 0));
}

} // namespace

void CSearchLayout::Record(const QSize& client, const Placement& controls) {
    const int W = client.width();
    const int H = client.height();
    RememberedLayout& v = g_layout;
    v.L2 = controls.results.x();
    v.T2 = controls.results.y();
    v.R2 = W - RightEdge(controls.results);
    v.B2 = H - BottomEdge(controls.results);
    v.L1 = controls.paths.x();
    v.T1 = controls.paths.y();
    v.H1 = controls.paths.height();
    v.R1 = W - RightEdge(controls.paths);
    v.L9 = controls.progress.x();
    v.H9 = controls.progress.height();
    v.R9 = W - RightEdge(controls.progress);
    v.B9 = H - BottomEdge(controls.progress);
}

CSearchLayout::Placement CSearchLayout::Apply(const QSize& client) {
    const int W = client.width();
    const int H = client.height();
    const RememberedLayout& v = g_layout;
    return {
        Sized(v.L2, v.T2, W - v.R2 - v.L2, H - v.B2 - v.T2),
        Sized(v.L1, v.T1, W - v.R1 - v.L1, v.H1),
        Sized(v.L9, H - v.B9 - v.H9, W - v.R9 - v.L9, v.H9),
    };
}
