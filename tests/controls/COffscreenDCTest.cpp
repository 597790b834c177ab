/*
 * Draws through an off-screen painter wrapped around a target QPainter and reads the target back.
 * Image targets start filled with one known colour, so a pixel that should have been left alone
 * shows up in the comparison. The drawing reaches an image when the COffscreenDC is destroyed,
 * which is why it lives in an inner block wherever the result is checked. A paged PDF target takes
 * the other path: the caller gets the target painter itself.
 */
#include "COffscreenDC.h"

#include "WidgetTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

const QColor kUntouched(0x11, 0x22, 0x33);
const QColor kDrawn(0xEE, 0x00, 0x00);
const QColor kMark(0x00, 0xCC, 0x00);

QImage Canvas(QSize size = {40, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kUntouched);
    return image;
}

// Every pixel inside `box` holds `inside` and every other pixel is untouched.
void ExpectOnlyBoxChanged(const QImage& image, const QRect& box, const QColor& inside) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!SameRgb(image.pixel(x, y), box.contains(x, y) ? inside : kUntouched))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    SaveIfFailed(image, "target");
}

TEST(COffscreenDC, PartialRepaintPutsOnlyTheClipBoxOnTheTarget) {
    QImage image = Canvas();
    const QRect clip(10, 5, 20, 8);
    {
        QPainter target(&image);
        COffscreenDC dc(target, clip);
        // The caller draws in full target coordinates, the whole area and more.
        dc.Painter().fillRect(QRect(-5, -5, 60, 50), kDrawn);
        // The clip box starts at (10, 5), so losing that offset on the way to the target would
        // move this mark away from (12, 6).
        dc.Painter().fillRect(QRect(12, 6, 1, 1), kMark);
    }
    EXPECT_TRUE(SameRgb(image.pixel(12, 6), kMark)) << "drawn at the matching target pixel";
    // Paints the mark over, because the box check below accepts a single colour inside the clip.
    image.setPixel(12, 6, kDrawn.rgb());
    ExpectOnlyBoxChanged(image, clip, kDrawn);
}

TEST(COffscreenDC, TargetShowsNothingUntilTheEndAndThenAllAtOnce) {
    QImage image = Canvas();
    // Declared outside the block, so that the end of the COffscreenDC alone delivers the pixels,
    // not the end of this painter.
    QPainter target(&image);
    {
        COffscreenDC dc(target, image.rect());
        dc.Painter().fillRect(image.rect(), kDrawn);
        EXPECT_TRUE(SameRgb(image.pixel(0, 0), kUntouched));
        EXPECT_TRUE(SameRgb(image.pixel(39, 29), kUntouched));
    }
    target.end();
    ExpectOnlyBoxChanged(image, image.rect(), kDrawn);
}

TEST(COffscreenDC, EmptyClipBoxCopiesNothing) {
    for (const QRect& clip : {QRect(), QRect(5, 5, 0, 10), QRect(5, 5, 10, 0)}) {
        QImage image = Canvas();
        {
            QPainter target(&image);
            COffscreenDC dc(target, clip);
            // Callers draw without testing for an empty box, so the painter has to work even here.
            EXPECT_TRUE(dc.Painter().isActive());
            dc.Painter().fillRect(image.rect(), kDrawn);
        }
        // An empty QRect contains no point, so every pixel is expected to be untouched.
        ExpectOnlyBoxChanged(image, QRect(), kDrawn);
    }
}

TEST(COffscreenDC, StartsFromTheTargetsFontAndPen) {
    QImage image = Canvas();
    QPainter target(&image);
    // Font and pen are set before the COffscreenDC is constructed, since it is expected to start
    // from them.
    QFont font("DejaVu Serif", 17);
    target.setFont(font);
    target.setPen(kMark);
    COffscreenDC dc(target, image.rect());
    EXPECT_EQ(dc.Painter().font(), font);
    EXPECT_EQ(dc.Painter().pen().color(), kMark);
}

TEST(COffscreenDC, KeepsTheTargetsPixelDensity) {
    // A target of two pixels per unit: a half-unit line must stay one pixel wide, as it would
    // be drawn on the target itself, not be widened by a bitmap of half the resolution.
    QImage image = Canvas({80, 60});
    // At ratio 2 the 80 by 60 pixels measure 40 by 30 units. The line at unit 10.0, 0.5 wide,
    // therefore covers pixel column 20 alone, and columns 19 and 21 must keep the fill.
    image.setDevicePixelRatio(2.0);
    {
        QPainter target(&image);
        COffscreenDC dc(target, QRect(0, 0, 40, 30));
        dc.Painter().fillRect(QRect(0, 0, 40, 30), kUntouched);
        dc.Painter().fillRect(QRectF(10.0, 0.0, 0.5, 30.0), kDrawn);
    }
    EXPECT_TRUE(SameRgb(image.pixel(20, 10), kDrawn));
    EXPECT_TRUE(SameRgb(image.pixel(19, 10), kUntouched));
    EXPECT_TRUE(SameRgb(image.pixel(21, 10), kUntouched));
    SaveIfFailed(image, "target");
}

TEST(COffscreenDC, PagedTargetIsDrawnOnDirectlyAndStaysUsable) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    QPainter target(&writer);
    ASSERT_TRUE(target.isActive());
    {
        COffscreenDC dc(target, QRect(0, 0, 100, 100));
        EXPECT_EQ(&dc.Painter(), &target) << "no bitmap between the caller and the page";
        dc.Painter().fillRect(QRect(0, 0, 100, 100), kDrawn);
    }
    // The COffscreenDC did not create this painter, so its destruction must leave it active for
    // the rest of the page.
    EXPECT_TRUE(target.isActive());
    target.drawText(QPoint(10, 200), "still drawing");
    EXPECT_TRUE(target.end());
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));
    EXPECT_GT(pdf.data().size(), 500);
}

} // namespace
