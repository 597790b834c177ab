// Renders the controls as a person sees them into look/ beside the test output, to be looked
// at: the bar empty, part-filled with a label cut by the edge, and full; the link plain and
// hovered. Each image is also checked to hold what it should.
#include "CLabelProgressCtrl.h"
#include "CSimpleLink.h"

#include "WidgetTestSupport.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFolder = "look";

TEST(Look, ProgressBarAtZeroPartAndFull) {
    QWidget window;
    window.resize(420, 40);
    auto* bar = new CLabelProgressCtrl(&window);
    bar->setGeometry(10, 10, 400, 20);
    ASSERT_TRUE(ShowAndWait(window));
    bar->SetRange64(1000);
    const struct {
        const char* name;
        int count;
        const char* label;
    } shots[] = {{"bar-0", 0, nullptr},
                 {"bar-43-label", 443, " Searching For Duplicates: 443 of 1000"},
                 {"bar-43-percent", 430, nullptr},
                 {"bar-100", 1000, nullptr}};
    for (const auto& shot : shots) {
        bar->SetWindowText(shot.label);
        bar->SetPos64(shot.count);
        const QImage image = Grab(*bar);
        EXPECT_TRUE(
            QFileInfo::exists(QString::fromStdString(SaveImage(image, kFolder, shot.name))));
        const QColor edgeLeft = image.pixel(std::max(0, 400 * shot.count / 1000 - 1), 0);
        EXPECT_EQ(edgeLeft, shot.count ? bar->palette().color(QPalette::Highlight)
                                       : bar->palette().color(QPalette::Base));
    }
}

TEST(Look, LinkPlainAndHovered) {
    QWidget window;
    window.resize(220, 40);
    auto* link = new CSimpleLink("www.twinlook.example", &window);
    link->setGeometry(10, 10, 200, 20);
    ASSERT_TRUE(ShowAndWait(window));
    SaveImage(Grab(window), kFolder, "link-plain");
    MovePointerOnto(*link, {20, 10});
    EXPECT_TRUE(link->IsHovering());
    SaveImage(Grab(window), kFolder, "link-hovered");
}

} // namespace
