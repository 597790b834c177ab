/*
 * Checks the message box wrapper against the real QMessageBox it puts up. MessageBox::Show returns
 * only once the box is answered, so each test first creates a ModalAnswerer holding the action to
 * take, then calls Show and compares the result. One table covers how a box looks, the other the
 * ways of refusing a question.
 */
#include "MessageBox.h"

#include "ModalAnswerer.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::MessageBox;

struct BoxCase {
    const char* name;
    MessageBox::Icon icon;
    MessageBox::Buttons buttons;
    bool topmost;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::StandardButton defaultButton;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsTheTextCaptionIconButtonsAndDefault) {
    const BoxCase& c = GetParam();
    std::vector<ModalAnswerer::BoxSeen> seen;
    // The answer has to be a button the box really has: Yes for a YesNo box, Ok for the others.
    const QMessageBox::StandardButton answer =
        c.buttons == MessageBox::Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    ModalAnswerer answerer({ModalAnswerer::AnswerBox(&seen, answer)});
    // The blank line and the "&" must arrive unchanged; Qt reads "&" as a shortcut mark in some
    // labels.
    const MessageBox::Answer result = MessageBox::Show(
        nullptr, {"First line\n\nThird & last", "A Caption", c.icon, c.buttons, c.topmost});
    // Stops the test here when no box was seen, since seen[0] is read below.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "First line\n\nThird & last");
    EXPECT_EQ(seen[0].caption, "A Caption");
    EXPECT_EQ(seen[0].icon, c.qtIcon);
    EXPECT_EQ(seen[0].buttons, c.qtButtons);
    EXPECT_EQ(seen[0].defaultButton, c.defaultButton);
    EXPECT_EQ(seen[0].topmost, c.topmost);
    EXPECT_EQ(result, c.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::Yes
                                                              : MessageBox::Answer::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(BoxCase{"Warning", MessageBox::Icon::Warning, MessageBox::Buttons::Ok, false,
                              QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
                      BoxCase{"ErrorTopmost", MessageBox::Icon::Error, MessageBox::Buttons::Ok,
                              true, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
                      BoxCase{"Question", MessageBox::Icon::Question, MessageBox::Buttons::YesNo,
                              false, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// Only Yes is consent: No, Escape and the close box all say No.
struct RefusalCase {
    const char* name;
    // Kept as a number so that one test body can carry out all three ways.
    int way; // 0: No button, 1: Escape, 2: close box
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, AnythingButYesIsNo) {
    const int way = GetParam().way;
    // The action runs while Show is still waiting. It returns false for a modal widget that is not
    // a message box and true once it has dealt with the box.
    ModalAnswerer answerer({[way](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        if (way == 0)
            box->button(QMessageBox::No)->click();
        else if (way == 1)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        return true;
    }});
    EXPECT_EQ(MessageBox::Show(nullptr, {"Sure?", "Are you Sure?", MessageBox::Icon::Question,
                                         MessageBox::Buttons::YesNo}),
              MessageBox::Answer::No);
    // A result of No alone would not prove that the intended action produced it.
    EXPECT_FALSE(answerer.GaveUp());
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusalTest,
                         ::testing::Values(RefusalCase{"NoButton", 0}, RefusalCase{"Escape", 1},
                                           RefusalCase{"CloseBox", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
