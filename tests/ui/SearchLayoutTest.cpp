/*
 * Checks how the search window's controls follow its size, first as bare arithmetic and then on a
 * shown dialog. The arithmetic tests call Record with a client size and three rectangles, then ask
 * Apply for placements at other sizes. What Record stores outlasts the call and is shared by the
 * Apply calls after it, so the fixture records afresh before each test. The dialog tests snapshot
 * the control geometries once the window is exposed, resize it and compare new snapshots with the
 * old. The parameterised suite at the end reuses that fixture to check the smallest size an edge
 * drag can reach.
 */
#include "SearchLayout.h"

#include "CLabelProgressCtrl.h"
#include "ResourceIds.h"
#include "SearchDlg.h"

#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace res;

// The arithmetic alone, on round numbers: a 400 x 300 client area.
class LayoutArithmeticTest : public ::testing::Test {
protected:
    // The rectangles go in as results, paths, progress. Their widths fall short of the 400 pixel
    // client by 20, 24 and 30, all different, so a rectangle resized with another's figures would
    // show up.
    void SetUp() override {
        CSearchLayout::Record(QSize(400, 300), {QRect(10, 100, 380, 150), QRect(12, 40, 376, 50),
                                                QRect(10, 270, 370, 20)});
    }
};

TEST_F(LayoutArithmeticTest, AtTheRecordedSizeNothingMoves) {
    const CSearchLayout::Placement p = CSearchLayout::Apply(QSize(400, 300));
    EXPECT_EQ(p.results, QRect(10, 100, 380, 150));
    EXPECT_EQ(p.paths, QRect(12, 40, 376, 50));
    EXPECT_EQ(p.progress, QRect(10, 270, 370, 20));
}

// Growth is by a fixed amount, not in proportion: with d = 37 the results become 380 + 37 = 417
// wide, where scaling by 437/400 would give about 415.
TEST_F(LayoutArithmeticTest, WideningByDWidensTheThreeWideControlsByD) {
    for (int d : {1, 37, 500}) {
        const CSearchLayout::Placement p = CSearchLayout::Apply(QSize(400 + d, 300));
        EXPECT_EQ(p.results, QRect(10, 100, 380 + d, 150)) << d;
        EXPECT_EQ(p.paths, QRect(12, 40, 376 + d, 50)) << d;
        EXPECT_EQ(p.progress, QRect(10, 270, 370 + d, 20)) << d;
    }
}

// With d = 37 the results end at 100 + 187 = 287 and the progress bar starts at 307, so the 20
// pixel gap between them stays as recorded.
TEST_F(LayoutArithmeticTest, HeighteningByDStretchesOnlyTheResultsAndMovesTheProgressDown) {
    for (int d : {1, 37, 500}) {
        const CSearchLayout::Placement p = CSearchLayout::Apply(QSize(400, 300 + d));
        EXPECT_EQ(p.results, QRect(10, 100, 380, 150 + d)) << d;
        EXPECT_EQ(p.paths, QRect(12, 40, 376, 50)) << d;
        EXPECT_EQ(p.progress, QRect(10, 270 + d, 370, 20)) << d;
    }
}

TEST_F(LayoutArithmeticTest, ASmallerClientThanTheMarginsGivesEmptyControlsNotNegativeOnes) {
    // At 15 x 120 the plain sums for the results would give 15 - 20 = -5 by 120 - 150 = -30, so
    // both must be held at 0. At 30 x 400 only the width is tight: the progress bar comes to
    // exactly 30 - 30 = 0.
    for (const QSize client : {QSize(0, 0), QSize(15, 120), QSize(30, 400)}) {
        const CSearchLayout::Placement p = CSearchLayout::Apply(client);
        for (const QRect& r : {p.results, p.paths, p.progress}) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
        }
    }
    const CSearchLayout::Placement minimised = CSearchLayout::Apply(QSize(0, 0));
    EXPECT_EQ(minimised.results.size(), QSize(0, 0));
    EXPECT_EQ(minimised.paths.size(), QSize(0, 50)); // keeps its height
    // Back at the recorded size everything is where it was.
    EXPECT_EQ(CSearchLayout::Apply(QSize(400, 300)).results, QRect(10, 100, 380, 150));
}

// The same rules on the real window.
class DialogLayoutTest : public ::testing::Test {
protected:
    // The snapshot is taken only after the window is exposed, so later comparisons start from the
    // geometry of a window really on screen.
    void SetUp() override {
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        m_start = Geometries();
    }

    // Rectangles are relative to the dialog, keyed by control id, so moving the window does not
    // change them. A hidden control still has a geometry and is included.
    std::map<int, QRect> Geometries() const {
        std::map<int, QRect> g;
        for (int id : {IDC_SEARCH_ADD_PATH, IDC_SEARCH_START, IDC_SEARCH_CANCEL_DELETE,
                       IDC_SEARCH_INCLUDE_EMPTY, IDC_SEARCH_FAST_CRC, IDC_SEARCH_PATH_LIST,
                       IDC_SEARCH_RESULT_LIST, IDC_SEARCH_PROGRESS})
            g[id] = m_dialog.GetDlgItem(id)->geometry();
        return g;
    }

    // Compares with the snapshot from SetUp, not with one a test took later, so it covers every
    // resize since the window opened.
    void ExpectFixedControlsStayed() const {
        const std::map<int, QRect> now = Geometries();
        for (int id : {IDC_SEARCH_ADD_PATH, IDC_SEARCH_START, IDC_SEARCH_CANCEL_DELETE,
                       IDC_SEARCH_INCLUDE_EMPTY, IDC_SEARCH_FAST_CRC})
            EXPECT_EQ(now.at(id), m_start.at(id)) << id;
    }

    CSearchDlg m_dialog;
    std::map<int, QRect> m_start;
};

TEST_F(DialogLayoutTest, TheTemplateLeavesTheControlsWhereTheyWere) {
    // The window opens at the template's size, even where that is below the minimum, and
    // recording and applying there moved nothing.
    EXPECT_EQ(m_dialog.size(),
              QSize(m_dialog.Units().ToPixelsX(388), m_dialog.Units().ToPixelsY(204)));
    // In template units the lists and the progress bar end at 7 + 374 = 381 of 388, and the bar's
    // lower edge is at 187 + 10 = 197 of 204: a margin of 7 on both sides.
    EXPECT_EQ(m_start.at(IDC_SEARCH_PATH_LIST), m_dialog.Units().ToPixels(7, 32, 374, 53));
    EXPECT_EQ(m_start.at(IDC_SEARCH_RESULT_LIST), m_dialog.Units().ToPixels(7, 90, 374, 92));
    EXPECT_EQ(m_start.at(IDC_SEARCH_PROGRESS), m_dialog.Units().ToPixels(7, 187, 374, 10));
}

TEST_F(DialogLayoutTest, WideningAndHeighteningTheWindow) {
    // From a window above the minimum, which then holds.
    m_dialog.resize(m_dialog.size().expandedTo(QSize(700, 500)));
    // A fresh baseline is needed because the resize above may already have stretched the lists
    // beyond m_start.
    const std::map<int, QRect> start = Geometries();
    const int d = 123;
    m_dialog.resize(m_dialog.width() + d, m_dialog.height());
    std::map<int, QRect> now = Geometries();
    for (int id : {IDC_SEARCH_PATH_LIST, IDC_SEARCH_RESULT_LIST, IDC_SEARCH_PROGRESS})
        EXPECT_EQ(now.at(id), start.at(id).adjusted(0, 0, d, 0)) << id;
    ExpectFixedControlsStayed();

    m_dialog.resize(m_dialog.width(), m_dialog.height() + d);
    now = Geometries();
    // The baseline is still the one from before both resizes, so the extra width d from the first
    // step appears here too.
    EXPECT_EQ(now.at(IDC_SEARCH_PATH_LIST), start.at(IDC_SEARCH_PATH_LIST).adjusted(0, 0, d, 0));
    EXPECT_EQ(now.at(IDC_SEARCH_RESULT_LIST),
              start.at(IDC_SEARCH_RESULT_LIST).adjusted(0, 0, d, d));
    // Top and bottom both move by d, which shifts the bar down without changing its height; the
    // last d but one is the earlier widening.
    EXPECT_EQ(now.at(IDC_SEARCH_PROGRESS), start.at(IDC_SEARCH_PROGRESS).adjusted(0, d, d, d));
    ExpectFixedControlsStayed();
}

TEST_F(DialogLayoutTest, MaximisedTheListsSpanTheWidthAndTheProgressKeepsItsBottomMargin) {
    // QRect::bottom() is top + height - 1, so this is one more than the visible gap. The later
    // measurement is made the same way, and the extra pixel cancels out.
    const int bottomMargin = m_dialog.height() - m_start.at(IDC_SEARCH_PROGRESS).bottom();
    m_dialog.showMaximized();
    // The window system may deliver the new size after the call returns, so events are handled
    // before measuring.
    QTest::qWait(50);
    const std::map<int, QRect> now = Geometries();
    const int rightMargin = m_dialog.width() - now.at(IDC_SEARCH_RESULT_LIST).right();
    EXPECT_EQ(rightMargin,
              m_dialog.Units().ToPixelsX(388) - m_start.at(IDC_SEARCH_RESULT_LIST).right());
    EXPECT_EQ(m_dialog.height() - now.at(IDC_SEARCH_PROGRESS).bottom(), bottomMargin);
    EXPECT_LT(now.at(IDC_SEARCH_RESULT_LIST).bottom(), now.at(IDC_SEARCH_PROGRESS).top());
    m_dialog.showNormal();
    QTest::qWait(50);
    // Compares all eight controls, so stretching and shrinking back must leave no drift.
    EXPECT_EQ(Geometries(), m_start);
}

// Dragging an edge or a corner stops at 580 x 350 pixels for the whole window, frame included.
struct DragCase {
    const char* name;
    Qt::Edges edges;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

// DialogLayoutTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MinimumSizeTest : public DialogLayoutTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MinimumSizeTest, DraggingAnEdgeStopsAtTheMinimum) {
    // Opening never made the window bigger; once it has been sized, the minimum is the whole
    // window's.
    const QSize frame = m_dialog.frameGeometry().size() - m_dialog.size();
    // While the window is smaller than the minimum, the limit is lowered to the window's own size
    // in that direction. Qt would otherwise enlarge it at once.
    EXPECT_EQ(m_dialog.minimumSize(), (QSize(580, 350) - frame).boundedTo(m_dialog.size()));
    m_dialog.setGeometry(QRect(m_dialog.pos(), QSize(900, 700)));
    EXPECT_EQ(m_dialog.minimumSize() + frame, QSize(580, 350));

    // From a window well above the minimum, the dragged edges go to 100 pixels from the
    // opposite ones.
    QRect proposed = m_dialog.geometry();
    // Each setter moves one side and leaves the opposite one in place. QRect counts both end
    // pixels, so a distance of 100 gives a width or height of 101, far below the minimum.
    const Qt::Edges e = GetParam().edges;
    if (e & Qt::LeftEdge)
        proposed.setLeft(proposed.right() - 100);
    if (e & Qt::RightEdge)
        proposed.setRight(proposed.left() + 100);
    if (e & Qt::TopEdge)
        proposed.setTop(proposed.bottom() - 100);
    if (e & Qt::BottomEdge)
        proposed.setBottom(proposed.top() + 100);
    // setGeometry holds the size to the minimum, which stands in for a real mouse drag. Only the
    // resulting size is checked, not the position.
    m_dialog.setGeometry(proposed);
    const QSize window = m_dialog.frameGeometry().size();
    const bool horizontal = e & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = e & (Qt::TopEdge | Qt::BottomEdge);
    // Works in both directions: a dragged axis must land exactly on the limit, and one not dragged
    // must not, since it keeps its 900 or 700 pixels plus frame.
    EXPECT_EQ(window.width() == 580, horizontal);
    EXPECT_EQ(window.height() == 350, vertical);
    EXPECT_GE(window.width(), 580);
    EXPECT_GE(window.height(), 350);
    ExpectFixedControlsStayed();
}

INSTANTIATE_TEST_SUITE_P(Edges, MinimumSizeTest,
                         ::testing::Values(DragCase{"Left", Qt::LeftEdge},
                                           DragCase{"Right", Qt::RightEdge},
                                           DragCase{"Top", Qt::TopEdge},
                                           DragCase{"Bottom", Qt::BottomEdge},
                                           DragCase{"TopLeft", Qt::TopEdge | Qt::LeftEdge},
                                           DragCase{"TopRight", Qt::TopEdge | Qt::RightEdge},
                                           DragCase{"BottomLeft", Qt::BottomEdge | Qt::LeftEdge},
                                           DragCase{"BottomRight", Qt::BottomEdge | Qt::RightEdge}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
