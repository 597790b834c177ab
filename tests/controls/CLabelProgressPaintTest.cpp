// What the progress bar paints, read back from grab(), and when it paints, counted.
#include "CLabelProgressCtrl.h"

#include "WidgetTestSupport.h"

#include <QPalette>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

const QColor kBar(0x20, 0x60, 0xC0);
const QColor kBack(0xF8, 0xF8, 0xF0);

// A bar inside a window, as in the main dialog, with known palette colours.
class BarWindow : public ::testing::Test {
protected:
    void Open(QSize size) {
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Highlight, kBar);
        colours.setColor(QPalette::Base, kBack);
        m_window.setPalette(colours);
        m_window.resize(size + QSize(20, 20));
        m_bar = new CLabelProgressCtrl(&m_window);
        m_bar->setGeometry(QRect(QPoint(10, 10), size));
        ASSERT_TRUE(ShowAndWait(m_window));
    }
    QImage At(int lower, int upper, int position) {
        m_bar->SetRange32(lower, upper);
        m_bar->SetPos(position);
        return Grab(*m_bar);
    }

    QWidget m_window;
    CLabelProgressCtrl* m_bar = nullptr;
};

int Distance(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
           std::abs(qBlue(pixel) - colour.blue());
}

// Columns left of `edge` hold the bar colour, the others the background, on every row.
int WrongPixels(const QImage& image, int edge) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!SameRgb(image.pixel(x, y), x < edge ? kBar : kBack))
                ++wrong;
    return wrong;
}

struct WidthCase {
    const char* name;
    int width;
    int lower;
    int upper;
    int position;
    int filled; // columns in the bar colour
};

class FilledWidthTest : public BarWindow, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(FilledWidthTest, FillsTruncatedFractionOfTheWidth) {
    const WidthCase& c = GetParam();
    Open({c.width, 14});
    m_bar->ShowLabel(false);
    const QImage image = At(c.lower, c.upper, c.position);
    ASSERT_EQ(image.width(), c.width);
    EXPECT_EQ(WrongPixels(image, c.filled), 0) << "filled columns should be " << c.filled;
    SaveIfFailed(image, "bar");
}

INSTANTIATE_TEST_SUITE_P(Positions, FilledWidthTest,
                         ::testing::Values(WidthCase{"zero", 200, 0, 100, 0, 0},
                                           WidthCase{"part", 200, 0, 100, 43, 86},
                                           WidthCase{"full", 200, 0, 100, 100, 200},
                                           WidthCase{"truncated", 374, 0, 1000, 333, 124},
                                           WidthCase{"narrow", 37, 0, 3, 1, 12},
                                           WidthCase{"onePixel", 200, 0, 1000, 5, 1},
                                           WidthCase{"pastUpperIsCutOff", 200, 0, 100, 150, 200},
                                           WidthCase{"belowLower", 200, 0, 100, -10, 0},
                                           WidthCase{"negativeBounds", 200, -50, 50, 0, 100},
                                           WidthCase{"widestRange", 200, INT_MIN, INT_MAX, 0, 100},
                                           WidthCase{"farPastTheEnd", 200, 0, 1, INT_MAX, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarWindow, StaticEdgeFramesTheBarAndTheFillStaysInside) {
    Open({202, 16});
    m_bar->AddStaticEdge();
    m_bar->ShowLabel(false);
    const QImage image = At(0, 100, 43);
    const QImage inside = image.copy(1, 1, 200, 14);
    // 43% of the 200 pixels inside the edge, none of the edge itself.
    EXPECT_EQ(WrongPixels(inside, 86), 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(201, 15)})
        EXPECT_FALSE(SameRgb(image.pixel(corner), kBar) || SameRgb(image.pixel(corner), kBack));
    SaveIfFailed(image, "edge");
}

TEST_F(BarWindow, ColoursComeFromThePaletteUnlessSet) {
    Open({100, 12});
    m_bar->ShowLabel(false);
    QImage image = At(0, 100, 50);
    EXPECT_TRUE(SameRgb(image.pixel(10, 5), kBar));
    EXPECT_TRUE(SameRgb(image.pixel(90, 5), kBack));
    m_bar->SetBarColor(RGB(255, 0, 0));
    m_bar->SetBkColor(RGB(0, 255, 0));
    image = Grab(*m_bar);
    EXPECT_TRUE(SameRgb(image.pixel(10, 5), Qt::red));
    EXPECT_TRUE(SameRgb(image.pixel(90, 5), Qt::green));
    SaveIfFailed(image, "bar");
}

TEST_F(BarWindow, ColoursStoredBeforeTheWindowShowAtTheFirstPaint) {
    auto* bar = new CLabelProgressCtrl;
    bar->SetBarColor(RGB(255, 0, 0));
    bar->SetBkColor(RGB(0, 0, 255));
    bar->ShowLabel(false);
    bar->setParent(&m_window);
    bar->setGeometry(0, 0, 100, 10);
    m_window.resize(120, 30);
    ASSERT_TRUE(ShowAndWait(m_window));
    bar->SetPos(30);
    const QImage image = Grab(*bar);
    EXPECT_TRUE(SameRgb(image.pixel(29, 5), Qt::red));
    EXPECT_TRUE(SameRgb(image.pixel(30, 5), Qt::blue));
    SaveIfFailed(image, "bar");
}

TEST_F(BarWindow, VerticalBarGrowsFromTheBottomWithoutLabel) {
    Open({16, 100});
    m_bar->setOrientation(Qt::Vertical);
    m_bar->SetWindowText("MMMM");
    const QImage image = At(0, 100, 25);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!SameRgb(image.pixel(x, y), y >= 75 ? kBar : kBack))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    SaveIfFailed(image, "bar");
}

// The label's two passes: over the filled part in the background colour, over the empty part
// in the bar colour, cut exactly at the edge, where one glyph straddles it.
TEST_F(BarWindow, LabelColoursSwapExactlyAtTheEdge) {
    const int width = 300;
    Open({width, 24});
    m_bar->SetWindowText("HHHHHHHHHHHHHHHHHHHH");
    // Range 0..width: the position is the filled width in pixels.
    const QImage allFilled = At(0, width, width);
    const QImage allEmpty = At(0, width, 0);
    const auto inked = [](const QImage& image, int x, const QColor& ground) {
        for (int y = 0; y < image.height(); ++y)
            if (!SameRgb(image.pixel(x, y), ground))
                return true;
        return false;
    };
    // An edge near 43% with ink on both of its sides: one glyph's stroke is cut by it.
    int edge = -1;
    for (int x = width * 43 / 100; x < width * 43 / 100 + 20 && edge < 0; ++x)
        if (inked(allFilled, x - 1, kBar) && inked(allEmpty, x, kBack))
            edge = x;
    ASSERT_GE(edge, 0) << "no glyph stroke near 43%";

    const QImage image = At(0, width, edge);
    int wrong = 0;
    int backInk = 0; // text pixels left of the edge nearer the background colour
    int barInk = 0;  // and right of it nearer the bar colour
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            wrong += pixel != (x < edge ? allFilled : allEmpty).pixel(x, y);
            backInk += x == edge - 1 && Distance(pixel, kBack) < Distance(pixel, kBar);
            barInk += x == edge && Distance(pixel, kBar) < Distance(pixel, kBack);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(backInk, 0) << "the glyph left of the edge is in the background colour";
    EXPECT_GT(barInk, 0) << "the glyph right of the edge is in the bar colour";
    SaveIfFailed(image, "label");
}

TEST_F(BarWindow, LabelColourWhenSetIsUsedOnBothParts) {
    Open({200, 24});
    m_bar->SetWindowText("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    m_bar->SetLabelColor(RGB(255, 0, 0));
    const QImage image = At(0, 200, 100);
    int redLeft = 0;
    int redRight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixel(x, y);
            if (pixel.red() > pixel.green() + 100 && pixel.red() > pixel.blue() + 50)
                ++(x < 100 ? redLeft : redRight);
        }
    EXPECT_GT(redLeft, 0);
    EXPECT_GT(redRight, 0);
    SaveIfFailed(image, "label");
}

TEST_F(BarWindow, EmptyLabelPaintsThePercentagePastTheUpperBound) {
    Open({200, 20});
    const QImage percentage = At(0, 100, 150);
    m_bar->SetWindowText("150%");
    const QImage label = Grab(*m_bar);
    EXPECT_EQ(percentage, label);
    EXPECT_NE(WrongPixels(percentage, 200), 0) << "some text is painted";
    SaveIfFailed(percentage, "percentage");
}

TEST_F(BarWindow, HiddenLabelPaintsOnlyTheBar) {
    Open({200, 20});
    m_bar->SetWindowText("Ready");
    m_bar->ShowLabel(false);
    const QImage image = At(0, 100, 30);
    EXPECT_EQ(WrongPixels(image, 60), 0);
    SaveIfFailed(image, "bar");
}

TEST_F(BarWindow, LabelWiderThanTheBarIsCentredAndCutOnBothSides) {
    Open({60, 20});
    m_bar->SetWindowText("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const QImage image = At(0, 100, 0);
    const auto inkAt = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (!SameRgb(image.pixel(x, y), kBack))
                return true;
        return false;
    };
    int inkedColumns = 0;
    for (int x = 0; x < image.width(); ++x)
        inkedColumns += inkAt(x);
    EXPECT_GT(inkedColumns, 40) << "text runs across the whole bar";
    EXPECT_TRUE(inkAt(0) || inkAt(1));
    EXPECT_TRUE(inkAt(58) || inkAt(59));
    SaveIfFailed(image, "label");
}

TEST_F(BarWindow, LabelStaysOnOneLine) {
    // A status text can hold a path, and a file name can hold a line break.
    Open({300, 20});
    m_bar->SetWindowText(" Scanning: /tmp/two\nlines");
    const QImage broken = At(0, 100, 40);
    m_bar->SetWindowText(" Scanning: /tmp/two lines");
    EXPECT_EQ(broken, Grab(*m_bar));
    SaveIfFailed(broken, "label");
}

// An empty or inverted range has no fraction: the bar shows as empty, with its label, so a
// status text set while the range is empty is not lost.
TEST_F(BarWindow, EmptyOrInvertedRangePaintsAnEmptyBarWithItsLabel) {
    Open({200, 20});
    m_bar->SetWindowText("Deleted 0 Files");
    const QImage reference = At(0, 100, 0);
    const struct {
        int lower, upper, position;
    } ranges[] = {{0, 0, 0}, {5, 5, 9}, {10, -10, 0}, {INT_MAX, INT_MIN, 3}};
    for (const auto& r : ranges) {
        const QImage image = At(r.lower, r.upper, r.position);
        EXPECT_EQ(image, reference) << r.lower << ".." << r.upper;
        SaveIfFailed(image, "range");
    }
}

TEST_F(BarWindow, EmptyRangeLeavesNoPaintPending) {
    Open({200, 20});
    PaintCounter paints(m_bar);
    m_bar->SetRange32(0, 0);
    m_bar->update();
    Settle();
    EXPECT_EQ(paints.m_count, 1);
    Settle();
    EXPECT_EQ(paints.m_count, 1);
}

// When it paints: at once when the filled width changes, and never for nothing.
TEST_F(BarWindow, FilledWidthChangeRepaintsAtOnceAndOnlyThen) {
    Open({100, 12});
    m_bar->SetRange32(0, 1000);
    Settle();
    PaintCounter paints(m_bar);
    m_bar->SetPos(10); // one pixel
    EXPECT_EQ(paints.m_count, 1) << "painted before SetPos returned";
    m_bar->SetPos(15); // still one pixel
    m_bar->SetPos(19);
    Settle();
    EXPECT_EQ(paints.m_count, 1);
    m_bar->SetPos(20); // two pixels
    EXPECT_EQ(paints.m_count, 2);
    m_bar->SetRange32(0, 100); // shows at the next paint, repaints nothing itself
    Settle();
    EXPECT_EQ(paints.m_count, 2);
}

TEST_F(BarWindow, SameLabelTwiceRepaintsOnce) {
    Open({100, 12});
    PaintCounter paints(m_bar);
    m_bar->SetWindowText(" Reading File Sizes...");
    Settle();
    EXPECT_EQ(paints.m_count, 1);
    m_bar->SetWindowText(std::string(" Reading File Sizes..."));
    Settle();
    EXPECT_EQ(paints.m_count, 1);
}

TEST_F(BarWindow, FirstPositionChangeAfterAResizeRepaints) {
    Open({100, 12});
    m_bar->SetPos(50);
    m_bar->resize(100, 14); // the same width: the filled width in pixels stays 50
    Settle();
    PaintCounter paints(m_bar);
    m_bar->SetPos(50);
    EXPECT_EQ(paints.m_count, 1);
    m_bar->SetPos(50);
    EXPECT_EQ(paints.m_count, 1);
}

TEST_F(BarWindow, ColourAndFlagChangesRepaintOnlyWhenTheyChangeSomething) {
    Open({100, 12});
    PaintCounter paints(m_bar);
    m_bar->ShowLabel(true); // already shown
    Settle();
    EXPECT_EQ(paints.m_count, 0);
    m_bar->ShowLabel(false);
    Settle();
    EXPECT_EQ(paints.m_count, 1);
    m_bar->SetBarColor(RGB(1, 2, 3));
    Settle();
    EXPECT_EQ(paints.m_count, 2);
}

} // namespace
