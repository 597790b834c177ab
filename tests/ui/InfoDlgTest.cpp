/*
 * Opens the info dialog modally and checks its texts, its layout and its Open buttons while it is
 * on the screen. A test sets the dialog's text members first and then passes its checks to
 * WhileOpen. DoModal blocks there, so the checks run as a callback from ModalAnswerer inside the
 * modal loop. WhileOpen then presses Close, which lets DoModal return and the test go on to what
 * the dialog left behind, such as the URLs the recording shell was given.
 */
#include "InfoDlg.h"

#include "ModalAnswerer.h"
#include "RecordingShell.h"
#include "ResourceIds.h"
#include "Shell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace res;

// The controls that take up added width; the resize test expects all other direct children to keep
// theirs.
constexpr int kStretching[] = {IDC_INFO_ORIGINAL, IDC_INFO_DUPLICATE, IDC_INFO_CRC, IDC_INFO_SIZE,
                               IDC_INFO_GROUP};

// Runs the dialog modally and hands it to `inspect` while it is open; then closes it with its
// Close button.
void WhileOpen(CInfoDlg& dialog, const std::function<void(CInfoDlg&)>& inspect) {
    // Without this flag a dialog that never opened would skip every check in `inspect` and the
    // test would still pass.
    bool seen = false;
    ModalAnswerer answerer({[&](QWidget* modal) {
        // Another modal widget is turned down, so the checks cannot run against the wrong window.
        if (modal != &dialog)
            return false;
        inspect(dialog);
        seen = true;
        // Comes after the checks because it ends the modal loop; without it DoModal would keep the
        // test waiting.
        dialog.DlgItem<QPushButton>(IDCANCEL)->click();
        return true;
    }});
    dialog.DoModal();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(answerer.GaveUp());
}

} // namespace

TEST(InfoDlg, ShowsTheFourTextsReadOnly) {
    // 6 + 300 + 11 = 317 characters, more than the field can show at once.
    const std::string longPath = "/data/" + std::string(300, 'x') + "/report.pdf";
    CInfoDlg dialog;
    dialog.m_strOriginal = longPath;
    dialog.m_strDuplicate = "/data/copy/report.pdf";
    dialog.m_strCrc = "1A2B3C4D";
    dialog.m_strSize = "123456";
    WhileOpen(dialog, [&](CInfoDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Duplcate Info");
        const std::map<int, std::string> expected{{IDC_INFO_ORIGINAL, longPath},
                                                  {IDC_INFO_DUPLICATE, "/data/copy/report.pdf"},
                                                  {IDC_INFO_CRC, "1A2B3C4D"},
                                                  {IDC_INFO_SIZE, "123456"}};
        for (const auto& [id, text] : expected) {
            auto* field = d.DlgItem<QLineEdit>(id);
            EXPECT_EQ(field->text().toStdString(), text);
            EXPECT_TRUE(field->isReadOnly());
            // Read-only fields still take the focus by Tab, so their text can be selected and
            // copied from the keyboard.
            EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
        }
        // The long path starts at its beginning and scrolls inside its field.
        auto* original = d.DlgItem<QLineEdit>(IDC_INFO_ORIGINAL);
        EXPECT_EQ(original->cursorPosition(), 0);
        // The text is wider than the field, which shows that the field did not grow to fit it.
        EXPECT_GT(original->fontMetrics().horizontalAdvance(original->text()), original->width());
        EXPECT_EQ(QApplication::focusWidget(), d.GetDlgItem(IDCANCEL));
    });
}

TEST(InfoDlg, WideningStretchesTheFieldsAndMovesNothingElse) {
    CInfoDlg dialog;
    WhileOpen(dialog, [](CInfoDlg& d) {
        std::map<QWidget*, QRect> before;
        // Direct children only: a nested widget's geometry is relative to its own parent and would
        // say nothing about the dialog's layout.
        for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before[child] = child->geometry();
        // The height grows too, so a child that moved down or became taller would be caught below.
        d.resize(d.width() + 100, d.height() + 40);
        for (const auto& [child, rect] : before) {
            const bool stretches =
                std::find_if(std::begin(kStretching), std::end(kStretching), [&](int id) {
                    return d.GetDlgItem(id) == child;
                }) != std::end(kStretching);
            const QRect now = child->geometry();
            EXPECT_EQ(now.topLeft(), rect.topLeft()) << child->objectName().toStdString();
            EXPECT_EQ(now.height(), rect.height()) << child->objectName().toStdString();
            EXPECT_EQ(now.width(), rect.width() + (stretches ? 100 : 0))
                << child->objectName().toStdString();
        }
    });
}

// The minimum counts the frame and caption and holds only once the dialog is sized: it opens
// at its template's size even where that, with the frame, is below the minimum.
TEST(InfoDlg, OpensAtItsTemplateSize) {
    CInfoDlg dialog;
    WhileOpen(dialog, [](CInfoDlg& d) {
        const res::DialogTemplate& t = d.Template();
        // The template gives its size in dialog units, which depend on the font, so they are
        // converted to pixels before comparing.
        EXPECT_EQ(d.size(), QSize(d.Units().ToPixelsX(t.cx), d.Units().ToPixelsY(t.cy)));
        const QSize frame = d.frameGeometry().size() - d.size();
        // boundedTo takes the smaller value in each direction. If the minimum less the frame were
        // 340 wide and the dialog opened 300 wide, the minimum would be 300 and the dialog would
        // not be forced wider.
        EXPECT_EQ(d.minimumSize(), (CInfoDlg::kMinimumWindowSize - frame).boundedTo(d.size()));
    });
}

TEST(InfoDlg, CannotBeMadeSmallerThanItsMinimum) {
    CInfoDlg dialog;
    WhileOpen(dialog, [](CInfoDlg& d) {
        d.resize(100, 50);
        const QSize frame = d.frameGeometry().size() - d.size();
        // The minimum is for the whole window, so the frame is added to the client size before
        // comparing.
        EXPECT_EQ(d.size() + frame, CInfoDlg::kMinimumWindowSize);
        // Above the minimum the requested size is taken exactly.
        d.resize(500, 300);
        EXPECT_EQ(d.size(), QSize(500, 300));
    });
}

TEST(InfoDlg, OpenButtonsHandTheirPathToTheShellAndStayOpen) {
    RecordingShell shell;
    // The shell's result is set to false, and the dialog has to stay open even so.
    shell.m_result = false;
    CInfoDlg dialog;
    dialog.m_strOriginal = "No Original (Empty File)";
    dialog.m_strDuplicate = "/data/empty";
    WhileOpen(dialog, [&](CInfoDlg& d) {
        d.DlgItem<QPushButton>(IDC_INFO_OPEN_ORIGINAL)->click();
        d.DlgItem<QPushButton>(IDC_INFO_OPEN_DUPLICATE)->click();
        EXPECT_TRUE(d.isVisible());
    });
    // The empty file's placeholder original opens nothing.
    EXPECT_EQ(shell.m_opened, (std::vector<QUrl>{platform::Shell::FileUrl("/data/empty")}));
}
