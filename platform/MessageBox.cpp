/*
 * Builds a Qt message box from a Box, runs it modally and turns the button pressed into an Answer.
 * The button set decides both what the user can press and what a box closed without a press counts
 * as.
 */
#include "MessageBox.h"

#include <QMessageBox>

namespace platform {
namespace {

QMessageBox::Icon QtIcon(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Error:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBox::Answer MessageBox::Show(QWidget* owner, const Box& box) {
    QMessageBox dialog(QtIcon(box.icon), box.caption, box.text, QMessageBox::NoButton, owner);
    // Keeps Qt from guessing at rich text, so a text containing "<b>" is shown letter for letter.
    dialog.setTextFormat(Qt::PlainText);
    if (box.buttons == Buttons::YesNo) {
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        dialog.setDefaultButton(QMessageBox::Yes);
    } else {
        dialog.setStandardButtons(QMessageBox::Ok);
        dialog.setDefaultButton(QMessageBox::Ok);
    }
    // Set before exec, because changing a window flag on a visible widget hides it.
    if (box.topmost)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    switch (dialog.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // No, or the box closed without an answer: never taken as consent.
        return box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

} // namespace platform
