/*
 * Checks the about box first as built, without showing it, and then in use: its two web controls
 * and its two ways of closing. The web tests create a RecordingShell before the click and read the
 * requested URLs from it afterwards. The closing test runs the dialog modally, which blocks, so
 * the ModalAnswerer has to exist before exec and does the key press or click from inside it.
 */
#include "AboutDlg.h"

#include "CSimpleLink.h"
#include "ModalAnswerer.h"
#include "RecordingShell.h"
#include "ResourceIds.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace res;

TEST(AboutDlgTest, ShowsTheIconNameNoticeAndLink) {
    CAboutDlg about(nullptr);
    EXPECT_EQ(about.windowTitle(), u"About...");
    ASSERT_NE(about.m_link, nullptr);
    EXPECT_EQ(about.m_link, about.GetDlgItem(IDC_ABOUT_LINK));
    EXPECT_EQ(about.m_link->text(), u"www.twinlook.org");

    // The labels are searched by content, so their order and number do not matter; one label may
    // raise more than one flag.
    bool icon = false, name = false, notice = false;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        icon = icon || !label->pixmap().isNull();
        name = name || label->text() == u"Twinlook 2.0";
        notice = notice || (label->text().contains(u"2026") && label->text().contains(u"Twinlook"));
    }
    EXPECT_TRUE(icon);
    EXPECT_TRUE(name);
    EXPECT_TRUE(notice);
    EXPECT_TRUE(about.DlgItem<QPushButton>(IDOK)->isDefault());
    EXPECT_EQ(about.DlgItem<QPushButton>(IDC_ABOUT_DONATE)->text(), u"&Dontate");
}

// Below the template's controls, inside its size, wide enough for its text on one line.
TEST(AboutDlgTest, SaysHowTheWindowMenuOpens) {
    CAboutDlg about(nullptr);
    ASSERT_NE(about.m_menuHint, nullptr);
    const QString text = about.m_menuHint->text();
    EXPECT_TRUE(text.contains(u"Alt+Space") && text.contains(u"right-click")) << text.toStdString();
    const QRect hint = about.m_menuHint->geometry();
    EXPECT_TRUE(about.rect().contains(hint));
    EXPECT_LE(about.m_menuHint->sizeHint().width(), hint.width());
    for (QWidget* control : about.findChildren<QWidget*>()) {
        // Only direct children are compared: geometry is relative to the parent, so a deeper
        // widget's rectangle would be in other coordinates.
        if (control != about.m_menuHint && control->parentWidget() == &about) {
            EXPECT_FALSE(control->geometry().intersects(hint))
                << control->metaObject()->className();
        }
    }
}

TEST(AboutDlgTest, DonateOpensTheDonationPageEachTimeAndLeavesTheBoxOpen) {
    RecordingShell shell;
    CAboutDlg about(nullptr);
    about.show();
    auto* donate = about.DlgItem<QPushButton>(IDC_ABOUT_DONATE);
    donate->click();
    donate->click();
    EXPECT_TRUE(about.isVisible());
    // Two clicks must leave two entries. Without this check the loop below would also pass on an
    // empty list.
    ASSERT_EQ(shell.m_opened.size(), 2u);
    for (const QUrl& url : shell.m_opened)
        EXPECT_EQ(url, QUrl("http://www.twinlook.org/donate.htm"));
}

TEST(AboutDlgTest, TheLinkOpensOurWebSite) {
    RecordingShell shell;
    CAboutDlg about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The point is in the link's own coordinates, near its top left corner; without it QTest would
    // click the centre.
    QTest::mouseClick(about.m_link, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0], QUrl("http://www.twinlook.org"));
}

struct CloseCase {
    const char* name;
    bool escape; // else the OK button
};

// GoogleTest finds this overload through the argument's namespace and prints the name for a case
// instead of its raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(AboutCloseTest, OkAndEscapeCloseIt) {
    CAboutDlg about(nullptr);
    ModalAnswerer answerer({[&](QWidget* modal) {
        if (GetParam().escape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            about.DlgItem<QPushButton>(IDOK)->click();
        return true;
    }});
    about.exec();
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_FALSE(answerer.GaveUp());
    EXPECT_FALSE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutCloseTest,
                         ::testing::Values(CloseCase{"Escape", true}, CloseCase{"Ok", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
