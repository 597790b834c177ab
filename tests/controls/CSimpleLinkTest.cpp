/*
 * Checks how a link turns its text into an address, how it looks under the pointer and what a
 * click opens. The address cases need no window. The hover tests move the pointer onto a shown
 * link, then take it away and poll, because the hover ends on a timer tick and not at the moment
 * the pointer leaves. Click tests read the opened addresses from a RecordingShell.
 */
#include "CSimpleLink.h"

#include "RecordingShell.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

const QColor kBlue(0, 0, 255);

struct AddressCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    std::string address;
};

class LinkAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(LinkAddressTest, OpensHttpFollowedByTheText) {
    EXPECT_EQ(CSimpleLink::AddressFor(GetParam().text), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinkAddressTest,
    ::testing::Values(
        AddressCase{"noScheme", "www.example.org", "http://www.example.org"},
        AddressCase{"withScheme", "http://www.example.org/x", "http://www.example.org/x"},
        AddressCase{"schemeOnlyOnce", "http://http://a.org", "http://http://a.org"},
        AddressCase{"upperCaseScheme", "HTTP://www.example.org", "http://www.example.org"},
        AddressCase{"secureSchemeKept", "https://www.example.org", "https://www.example.org"},
        AddressCase{"schemeAlone", "http://", "http://"}, AddressCase{"empty", "", "http://"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link in a window, as in the About box, with room around it to move the pointer to.
class LinkWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(300, 100);
        // The window is the parent and deletes the link, so the fixture must not.
        m_link = new CSimpleLink("www.example.org", &m_window);
        m_link->setGeometry(20, 20, 200, 30);
        ASSERT_TRUE(ShowAndWait(m_window));
    }
    void PointAt(QPoint windowPoint) {
        QCursor::setPos(m_window.mapToGlobal(windowPoint));
        Settle();
    }
    void Enter() { MovePointerOnto(*m_link, {40, 15}); }
    // The link covers x 20 to 219 and y 20 to 49 of the window, so this point is inside the window
    // but off the link.
    void Leave() { PointAt({280, 90}); }
    // Waits for the hover to end; gives up after two seconds.
    bool WaitUntilPlain() {
        QElapsedTimer waited;
        waited.start();
        // Waiting through qWait keeps the event loop running, without which the link's timer could
        // not fire. Polling also lets the test go on as soon as the hover ends.
        while (m_link->IsHovering() && waited.elapsed() < 2000)
            QTest::qWait(10);
        return !m_link->IsHovering();
    }

    QWidget m_window;
    CSimpleLink* m_link = nullptr;
};

TEST_F(LinkWindow, HoverUnderlinesAndShowsTheHandUntilTheTimerFindsThePointerGone) {
    EXPECT_FALSE(m_link->IsHovering());
    EXPECT_FALSE(m_link->font().underline());
    Enter();
    ASSERT_TRUE(m_link->IsHovering());
    EXPECT_TRUE(m_link->font().underline());
    EXPECT_EQ(m_link->cursor().shape(), Qt::PointingHandCursor);

    // Still over the link: the timer's ticks keep it hovered.
    QTest::qWait(250);
    EXPECT_TRUE(m_link->IsHovering());

    Leave();
    ASSERT_TRUE(WaitUntilPlain());
    EXPECT_FALSE(m_link->font().underline());
    // The cursor has to be unset, not replaced by an arrow, so that the link again shows whatever
    // cursor its parent has.
    EXPECT_FALSE(m_link->testAttribute(Qt::WA_SetCursor));
}

TEST_F(LinkWindow, QuickPassLeavesItPlain) {
    // Takes the pointer away first, so that the move onto the link is a real entry wherever an
    // earlier test left it.
    QCursor::setPos(-1000, -1000);
    Settle();
    QTest::mouseMove(m_link, QPoint(40, 15));
    // Follows the move with no wait for the hover in between. The test accepts a hover that never
    // began as well as one the timer ended.
    PointAt({280, 90});
    EXPECT_TRUE(WaitUntilPlain());
    EXPECT_FALSE(m_link->font().underline());
}

TEST_F(LinkWindow, StaysBlueThroughout) {
    const auto textColour = [&] { return m_link->palette().color(m_link->foregroundRole()); };
    EXPECT_EQ(textColour(), kBlue);
    Enter();
    EXPECT_EQ(textColour(), kBlue);
    Leave();
    ASSERT_TRUE(WaitUntilPlain());
    EXPECT_EQ(textColour(), kBlue);
}

// The longest run of blue pixels in any one row: an underline spans the text.
int LongestBlueRun(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Any other colour, a blended glyph edge included, resets the run: blue, blue, grey,
            // blue counts 1, 2, 0, 1 and leaves 2 as the longest.
            run = SameRgb(image.pixel(x, y), kBlue) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_F(LinkWindow, PaintsBlueTextAndTheUnderlineOnlyWhileHovered) {
    const QImage plain = Grab(*m_link);
    Enter();
    const QImage hovered = Grab(*m_link);
    const int textWidth = m_link->fontMetrics().horizontalAdvance(m_link->text());
    // Glyph strokes give short runs and an underline one long run. For text 100 pixels wide, the
    // plain link must stay below 25 and the hovered one must exceed 75, which leaves slack for
    // fonts that draw differently.
    EXPECT_LT(LongestBlueRun(plain), textWidth / 4);
    EXPECT_GT(LongestBlueRun(hovered), textWidth * 3 / 4);
    // Behind the text, the dialog's face colour.
    EXPECT_EQ(plain.pixel(plain.width() - 1, 0), m_window.palette().color(QPalette::Window).rgb());
    SaveIfFailed(plain, "plain");
    SaveIfFailed(hovered, "hovered");
}

TEST_F(LinkWindow, ClickOpensTheAddressThroughTheShell) {
    RecordingShell shell;
    QTest::mouseClick(m_link, Qt::LeftButton, {}, QPoint(10, 10));
    // Stops here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0].toString(), "http://www.example.org");
}

TEST_F(LinkWindow, PressThatEndsOutsideOrAnotherButtonOpensNothing) {
    RecordingShell shell;
    QTest::mousePress(m_link, Qt::LeftButton, {}, QPoint(10, 10));
    // The link is 30 high, so y 250 lies outside it, yet the release is still delivered to the
    // link. It has to look at the position and not just at the button.
    QTest::mouseRelease(m_link, Qt::LeftButton, {}, QPoint(10, 250));
    QTest::mouseClick(m_link, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(shell.m_opened.empty());
}

TEST(CSimpleLinkFonts, ControlWithoutAFontOfItsOwnUsesTheDefaultGuiFont) {
    // Without a parent there is no dialog font to inherit, which leaves the application's font as
    // the expected one.
    CSimpleLink link("www.example.org");
    link.resize(200, 30);
    ASSERT_TRUE(ShowAndWait(link));
    MovePointerOnto(link, {20, 10});
    ASSERT_TRUE(link.IsHovering());
    const QFont expected = QApplication::font();
    EXPECT_EQ(link.font().family(), expected.family());
    EXPECT_EQ(link.font().pointSizeF(), expected.pointSizeF());
    EXPECT_TRUE(link.font().underline());
}

TEST(CSimpleLinkFonts, FontsComeFromTheControlsFont) {
    QWidget dialog;
    // Set on the dialog and inherited by the link. The check runs while hovered, because the
    // underlined font must keep this family and size and not fall back to the default.
    dialog.setFont(QFont("DejaVu Serif", 19));
    auto* link = new CSimpleLink("www.example.org", &dialog);
    link->setGeometry(0, 0, 250, 40);
    ASSERT_TRUE(ShowAndWait(dialog));
    MovePointerOnto(*link, {20, 10});
    ASSERT_TRUE(link->IsHovering());
    EXPECT_EQ(link->font().family(), "DejaVu Serif");
    EXPECT_EQ(link->font().pointSize(), 19);
    EXPECT_TRUE(link->font().underline());
}

} // namespace
