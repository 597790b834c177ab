/*
 * Tests typing and browsing for a path in a dialog that runs against a real temporary folder. The
 * fixture makes that folder the current one, so relative texts resolve inside it. Typed cases go
 * through TypeAndEnter, which runs the dialog modally and collects the message boxes it meets.
 * Browse cases put a lambda in the place of the folder chooser, click the button and then look at
 * the boxes and the edit. The earlier chooser is put back after each use, because the replacement
 * outlives the dialog.
 */
#include "AddPathDlg.h"

#include "FolderPicker.h"
#include "ModalAnswerer.h"
#include "ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Box = ModalAnswerer::BoxSeen;

// A temp folder with a sub-folder and a file, made the current folder for relative paths.
class AddPathDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("Docs"));
        QFile file(m_dir.filePath("note.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The current folder belongs to the whole process, so it is saved before the change.
        // TearDown restores it before m_dir is destroyed and its folder removed.
        m_previousCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override { QDir::setCurrent(m_previousCwd); }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // Runs the dialog modally: types `text` and presses Enter; answers any box with OK and
    // closes a dialog that stayed open with Cancel. Returns the dialog's result.
    int TypeAndEnter(CAddPathDlg& dialog, const QString& text, std::vector<Box>* boxes) {
        bool typed = false;
        // The steps are taken in order. The first types into the dialog, the second deals with
        // whatever is modal after Enter. Returning false leaves a step waiting for another modal
        // window, returning true finishes it.
        ModalAnswerer answerer({
            [&](QWidget* modal) {
                if (modal != &dialog)
                    return false;
                auto* edit = dialog.DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT);
                EXPECT_TRUE(edit->hasFocus());
                edit->setText(text);
                // Set before the key press, because a modal box brought up by Enter can keep
                // keyClick from returning until the box is closed.
                typed = true;
                QTest::keyClick(edit, Qt::Key_Return);
                return true;
            },
            [&](QWidget* modal) {
                // Either a box (answered) or the dialog again (cancelled), until it closes.
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    boxes->push_back(ModalAnswerer::Describe(box));
                    box->button(QMessageBox::Ok)->click();
                    // The step stays active after a box, so that the dialog still open behind it
                    // is met next and cancelled. Without that, exec would not return.
                    return false;
                }
                if (modal == &dialog)
                    dialog.DlgItem<QPushButton>(res::IDCANCEL)->click();
                return true;
            },
        });
        const int result = dialog.exec();
        EXPECT_TRUE(typed);
        // AllAnswered is not checked here: an accepted path closes the dialog after the first
        // step, and the second then has nothing to answer.
        EXPECT_FALSE(answerer.GaveUp());
        return result;
    }

    QTemporaryDir m_dir;
    QString m_previousCwd;
};

struct TypedCase {
    const char* name;
    std::string text; // relative to the temp folder (the current folder) unless absolute
    bool accepted;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class TypedPathTest : public AddPathDlgTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPathTest, AcceptsExactlyWhatExistsAndReturnsItAsTyped) {
    const TypedCase& c = GetParam();
    CAddPathDlg dialog(nullptr);
    std::vector<Box> boxes;
    const int result = TypeAndEnter(dialog, QString::fromStdString(c.text), &boxes);
    if (c.accepted) {
        EXPECT_EQ(result, QDialog::Accepted);
        // The text comes back as typed, neither made absolute nor simplified: "./Docs/../Docs"
        // stays "./Docs/../Docs" and "Docs/" keeps its separator.
        EXPECT_EQ(dialog.m_strPath, c.text);
        EXPECT_TRUE(boxes.empty());
        return;
    }
    // The result is Rejected because the helper cancels the dialog once the box is answered; the
    // refusal itself is seen in the box.
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Path Does Not Exist Or Is Not Accessable!");
    EXPECT_EQ(boxes[0].caption, "Cannot Access Path");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].topmost);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
}

// SetUp creates Docs and note.txt, and the relative cases build on these. "DOCS" is refused beside
// an existing "Docs", so the temporary folder has to be on a case-sensitive file system. " Docs"
// would be accepted if the text were trimmed.
INSTANTIATE_TEST_SUITE_P(Paths, TypedPathTest,
                         ::testing::Values(TypedCase{"Empty", "", false},
                                           TypedCase{"RelativeFolder", "Docs", true},
                                           TypedCase{"RelativeFile", "note.txt", true},
                                           TypedCase{"TrailingSeparator", "Docs/", true},
                                           TypedCase{"DotSegments", "./Docs/../Docs", true},
                                           TypedCase{"OtherCaseIsAnotherPath", "DOCS", false},
                                           TypedCase{"Missing", "Nothing/Here", false},
                                           TypedCase{"Absolute", "/", true},
                                           TypedCase{"LeadingSpaceIsKept", " Docs", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cut at the NUL, as a C string would be, this text names the existing folder Docs. The refusal
// and its one box show that the characters after the NUL count too.
TEST_F(AddPathDlgTest, TextWithANulInItIsNotTheShorterPath) {
    CAddPathDlg dialog(nullptr);
    std::vector<Box> boxes;
    QString text = QStringLiteral("Docs");
    text += QChar(0);
    text += QStringLiteral("junk");
    EXPECT_EQ(TypeAndEnter(dialog, text, &boxes), QDialog::Rejected);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(AddPathDlgTest, EscapeCancels) {
    CAddPathDlg dialog(nullptr);
    ModalAnswerer answerer({[&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(answerer.AllAnswered());
}

// What the folder chooser hands back, and what the dialog makes of it.
struct BrowseCase {
    const char* name;
    // In a local URL a leading @ stands for the temporary folder, whose path is not known when the
    // cases are built.
    std::optional<QUrl> url; // none: the chooser was cancelled
    const char* boxText;     // null: no box
    const char* boxCaption;
    // True when the edit takes the picked path, false when it keeps the text typed before.
    bool editFilled;
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class BrowseTest : public AddPathDlgTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(BrowseTest, TheChoosersThreeOutcomes) {
    const BrowseCase& c = GetParam();
    // A cancelled chooser is played by returning an empty URL.
    QUrl url = c.url.value_or(QUrl());
    // Puts the real folder in for the @: "@/Docs" becomes the temporary folder's path followed by
    // "/Docs". URLs of other schemes pass unchanged.
    if (url.isLocalFile() && QUrl(url).toLocalFile().startsWith(u"@"))
        url = QUrl::fromLocalFile(m_dir.path() + url.toLocalFile().mid(1));
    QString titleSeen;
    const auto previous = platform::FolderPicker::Replace([&](QWidget*, const QString& title) {
        titleSeen = title;
        return url;
    });

    CAddPathDlg dialog(nullptr);
    dialog.show();
    auto* edit = dialog.DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT);
    edit->setText("typed before");
    std::vector<Box> boxes;
    // Created before the click, since a modal box would hold up click until something answers it.
    ModalAnswerer answerer({ModalAnswerer::AnswerBox(&boxes)}, 3000);
    dialog.DlgItem<QPushButton>(res::IDC_ADD_PATH_BROWSE)->click();
    // Restored ahead of the first assertion, so that an early return can't leave a chooser behind
    // that refers to this test's locals.
    platform::FolderPicker::Replace(previous);

    EXPECT_EQ(titleSeen, u"Select a Search Path.");
    EXPECT_TRUE(dialog.isVisible()); // it stays open in every case
    if (c.boxText) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.boxText);
        EXPECT_EQ(boxes[0].caption, c.boxCaption);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(boxes[0].topmost);
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(edit->text(), c.editFilled ? url.toLocalFile() : QStringLiteral("typed before"));
}

// The two messages tell two failures apart. A URL that is not a local file has no path to offer
// and gives "Invalid Path". A local path that does not exist, such as Gone, which is never
// created, gives "Cannot Access Path". In both, the edit keeps its earlier text.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BrowseTest,
    ::testing::Values(
        BrowseCase{"Cancelled", std::nullopt, nullptr, nullptr, false},
        BrowseCase{"NetworkPlace", QUrl("smb://server/share"),
                   "The shell did not return a path for the selected item!", "Invalid Path", false},
        BrowseCase{"Trash", QUrl("trash:///"),
                   "The shell did not return a path for the selected item!", "Invalid Path", false},
        BrowseCase{"VanishedFolder", QUrl::fromLocalFile("@/Gone"),
                   "Cannot access the path for the selected item!", "Cannot Access Path", false},
        BrowseCase{"Folder", QUrl::fromLocalFile("@/Docs"), nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Browsing only fills the edit. OK takes what the edit holds at that moment, so the parent folder
// typed afterwards is returned and not the picked Docs.
TEST_F(AddPathDlgTest, OkAfterBrowsingReturnsTheEditedText) {
    const QUrl picked = QUrl::fromLocalFile(m_dir.filePath("Docs"));
    const auto previous =
        platform::FolderPicker::Replace([&](QWidget*, const QString&) { return picked; });
    CAddPathDlg dialog(nullptr);
    ModalAnswerer answerer({[&](QWidget* modal) {
        if (modal != &dialog)
            return false;
        // The replaced chooser returns at once, so the edit already holds the picked path on the
        // next lines.
        dialog.DlgItem<QPushButton>(res::IDC_ADD_PATH_BROWSE)->click();
        auto* edit = dialog.DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT);
        EXPECT_EQ(edit->text(), picked.toLocalFile());
        edit->setText(m_dir.path()); // edited after browsing
        dialog.DlgItem<QPushButton>(res::IDC_ADD_PATH_OK)->click();
        return true;
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    platform::FolderPicker::Replace(previous);
    EXPECT_EQ(dialog.m_strPath, m_dir.path().toStdString());
}

} // namespace
