// The Options dialog: what it saves, what it refuses, and the filters a search gets from it.
#include "OptionsDlg.h"

#include "FolderPicker.h"
#include "ModalAnswerer.h"
#include "ResourceIds.h"
#include "ResultsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {

using namespace res;

// The dialog is filled in and accepted without being run modally. What it saved is then read in
// three places: CSearchOptions::Load, a second dialog, and the core after a search.
class OptionsTest : public ResultsWindow {
protected:
    // The test main keeps the settings in a temp folder; each test starts with none.
    void SetUp() override { Settings().clear(); }
    // Makes a new object for the same settings file on each call. It is used as a temporary, so
    // pending changes such as the clear in SetUp are written when it is destroyed at the end of
    // the statement.
    static QSettings Settings() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "corvena", "corvena");
    }

    // The raw content of the fields, used both for what a test types and for what a dialog shows.
    struct Typed {
        QString patterns;
        QString min;
        int minUnit; // 0 bytes, 1 KB, 2 MB, 3 GB
        QString max;
        int maxUnit;
    };
    // setText goes past the validator that limits typing, so a test can enter any text here. What
    // the keyboard lets through is tested separately with key clicks.
    static void Type(COptionsDlg& dialog, const Typed& typed) {
        dialog.DlgItem<QPlainTextEdit>(IDC_OPTIONS_EXCLUDE)->setPlainText(typed.patterns);
        dialog.DlgItem<QLineEdit>(IDC_OPTIONS_MIN_SIZE)->setText(typed.min);
        dialog.DlgItem<QComboBox>(IDC_OPTIONS_MIN_UNIT)->setCurrentIndex(typed.minUnit);
        dialog.DlgItem<QLineEdit>(IDC_OPTIONS_MAX_SIZE)->setText(typed.max);
        dialog.DlgItem<QComboBox>(IDC_OPTIONS_MAX_UNIT)->setCurrentIndex(typed.maxUnit);
    }
    // The values are matched to Typed by position, so their order must stay that of its members.
    static Typed Shown(const COptionsDlg& dialog) {
        return {dialog.DlgItem<QPlainTextEdit>(IDC_OPTIONS_EXCLUDE)->toPlainText(),
                dialog.DlgItem<QLineEdit>(IDC_OPTIONS_MIN_SIZE)->text(),
                dialog.DlgItem<QComboBox>(IDC_OPTIONS_MIN_UNIT)->currentIndex(),
                dialog.DlgItem<QLineEdit>(IDC_OPTIONS_MAX_SIZE)->text(),
                dialog.DlgItem<QComboBox>(IDC_OPTIONS_MAX_UNIT)->currentIndex()};
    }
};

TEST_F(OptionsTest, FreshInstallHasNoneAndSearchesUnfiltered) {
    const CSearchOptions options = CSearchOptions::Load();
    EXPECT_TRUE(options.excludePatterns.isEmpty());
    // No limit is an absent value, not a zero.
    EXPECT_FALSE(options.minSize);
    EXPECT_FALSE(options.maxSize);
    m_tmp.WriteFile("a", "x");
    SearchAll();
    EXPECT_TRUE(Dlg().m_core.m_filters.IsEmpty());
}

TEST_F(OptionsTest, SavedAndReadBackAndGivenToTheNextSearch) {
    {
        COptionsDlg dialog(nullptr);
        // One pattern per line; the empty line and the newline at the end must not become
        // patterns. Unit 1 makes the minimum 10 KB, unit 3 the maximum 2 GB.
        Type(dialog, {"*.tmp\n\n.git\ncaf\u00e9 *\n", "10", 1, "2", 3});
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFileInfo(Settings().fileName()).exists());
    EXPECT_TRUE(Settings().fileName().endsWith("/corvena/corvena.conf"));

    const CSearchOptions saved = CSearchOptions::Load();
    EXPECT_EQ(saved.excludePatterns, (QStringList{"*.tmp", ".git", "caf\u00e9 *"}));
    // 10 KB is stored as 10 * 1024 = 10240 bytes.
    EXPECT_EQ(saved.minSize, 10 * 1024);
    // 2 GB is 2147483648 bytes, one more than a signed 32-bit int can hold, hence the LL.
    EXPECT_EQ(saved.maxSize, 2LL << 30);

    // Shown again in the largest unit each size is a whole number of.
    COptionsDlg again(nullptr);
    // 10240 bytes is no whole number of MB, so it comes back as 10 KB; 2147483648 bytes is exactly
    // 2 GB. The empty line is gone from the patterns.
    const Typed shown = Shown(again);
    EXPECT_EQ(shown.patterns, "*.tmp\n.git\ncaf\u00e9 *");
    EXPECT_EQ(shown.min, "10");
    EXPECT_EQ(shown.minUnit, 1);
    EXPECT_EQ(shown.max, "2");
    EXPECT_EQ(shown.maxUnit, 3);

    // Applied at the next Start, the patterns as the bytes typed.
    m_tmp.WriteFile("a", "x");
    SearchAll();
    const CSearchFilters& filters = Dlg().m_core.m_filters;
    // The accented letter is one character in the dialog and the two UTF-8 bytes c3 a9 in the
    // filter, as it would be in a UTF-8 file name.
    EXPECT_EQ(filters.excludePatterns,
              (std::vector<std::string>{"*.tmp", ".git", "caf\xc3\xa9 *"}));
    EXPECT_EQ(filters.minSize, 10 * 1024);
    EXPECT_EQ(filters.maxSize, 2LL << 30);
}

// Off on a fresh install; ticked, it is saved, shown again and given to the next search; cleared,
// it leaves the settings file.
TEST_F(OptionsTest, StayingOnOneFileSystemIsSavedAndGivenToTheSearch) {
    EXPECT_FALSE(CSearchOptions::Load().oneFileSystem);
    {
        COptionsDlg dialog(nullptr);
        auto* box = dialog.DlgItem<QCheckBox>(IDC_OPTIONS_ONE_FILE_SYSTEM);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        dialog.accept();
    }
    EXPECT_TRUE(CSearchOptions::Load().oneFileSystem);
    m_tmp.WriteFile("a", "x");
    SearchAll();
    EXPECT_TRUE(Dlg().m_core.m_filters.oneFileSystem);
    COptionsDlg again(nullptr);
    auto* box = again.DlgItem<QCheckBox>(IDC_OPTIONS_ONE_FILE_SYSTEM);
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    again.accept();
    // Looks at the file itself: Load would give false both for a stored false and for a missing
    // entry.
    EXPECT_FALSE(Settings().contains("Filters/OneFileSystem"));
    // Clearing the box must leave no filter of any kind behind.
    EXPECT_TRUE(CSearchOptions::Load().ToFilters().IsEmpty());
}

TEST_F(OptionsTest, EmptyFieldsRemoveTheLimits) {
    // Saves limits first, so the dialog has something to remove.
    CSearchOptions options;
    options.excludePatterns = {"x"};
    options.minSize = 1;
    options.maxSize = 1000;
    QString where;
    ASSERT_TRUE(options.Save(&where));
    COptionsDlg dialog(nullptr);
    // The units stay at KB while the numbers are empty: a unit alone sets no limit.
    Type(dialog, {"", "", 1, "", 1});
    dialog.accept();
    const CSearchOptions saved = CSearchOptions::Load();
    EXPECT_TRUE(saved.excludePatterns.isEmpty());
    EXPECT_FALSE(saved.minSize);
    EXPECT_FALSE(saved.maxSize);
    EXPECT_TRUE(saved.ToFilters().IsEmpty());
}

// What OK refuses: a box says why, the dialog stays open with what was typed, nothing is saved.
struct RefusedCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    QString min;
    int minUnit;
    QString max;
    int maxUnit;
    const char* message;
    // A valid pattern by default. When a size is refused, finding it in the settings would show
    // that the dialog had saved part of its input.
    QString patterns = "*.bak";
};

// Joins the fixture with the parameter interface; the plain OptionsTest tests are not run again
// for it.
class OptionsRefused : public OptionsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(OptionsRefused, SaysWhyAndKeepsWhatWasTyped) {
    const RefusedCase& c = GetParam();
    COptionsDlg dialog(nullptr);
    const Typed typed{c.patterns, c.min, c.minUnit, c.max, c.maxUnit};
    Type(dialog, typed);
    // Must exist before accept(), which shows the box and does not return until it has been
    // answered.
    ModalAnswerer answerer({ModalAnswerer::AnswerBox(&m_boxes)});
    dialog.accept();
    EXPECT_TRUE(answerer.AllAnswered());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, c.message);
    EXPECT_EQ(m_boxes[0].caption, "Options");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Shown(dialog).min, typed.min);
    EXPECT_EQ(Shown(dialog).max, typed.max);
    EXPECT_EQ(Shown(dialog).patterns, typed.patterns);
    // The settings began empty, so any pattern here would have come from the refused dialog.
    EXPECT_TRUE(CSearchOptions::Load().excludePatterns.isEmpty());
}

// The sizes sit close to their limits. 2 MB is 2048 KB, one more than 2047 KB. 8589934592 GB is
// 2^33 * 2^30 = 2^63 bytes, one more than a signed 64-bit number holds. Twenty nines do not fit in
// 64 bits at all. In the last case the first pattern is good and the second is named, with its
// control byte written out as \x1b.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRefused,
    ::testing::Values(
        RefusedCase{"MinimumAboveMaximum", "2", 2, "2047", 1,
                    "The minimum size is larger than the maximum size: no file would be found."},
        RefusedCase{"EightExabytes", "8589934592", 3, "", 1,
                    "A size that large cannot be searched for: the largest is 8 EB."},
        RefusedCase{"MoreDigitsThanAnyNumber", "", 1, "99999999999999999999", 0,
                    "A size that large cannot be searched for: the largest is 8 EB."},
        RefusedCase{"PatternWithSlash", "", 1, "", 1,
                    "This pattern cannot be used: \"photos/\\x1b[2J\": a pattern matches one "
                    "name, so it cannot hold '/'.",
                    "*.tmp\nphotos/\x1b[2J"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, LargestSizeIsAccepted) {
    COptionsDlg dialog(nullptr);
    // 2^63 - 1 bytes, one byte below the refused 8 EB. It is entered in bytes, as no larger unit
    // divides it evenly.
    Type(dialog, {"", "", 1, QString::number(std::numeric_limits<std::int64_t>::max()), 0});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CSearchOptions::Load().maxSize, std::numeric_limits<std::int64_t>::max());
}

// Each label's access key gives the focus to the field after it, and shows as underlined.
TEST_F(OptionsTest, LabelsAccessKeysFocusTheirFields) {
    COptionsDlg dialog(nullptr);
    dialog.show();
    // Qt reports no focus widget while none of its windows is active, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const struct {
        Qt::Key key;
        int field;
    } keys[] = {{Qt::Key_N, IDC_OPTIONS_MIN_SIZE},
                {Qt::Key_X, IDC_OPTIONS_MAX_SIZE},
                {Qt::Key_L, IDC_OPTIONS_EXCLUDE},
                {Qt::Key_P, IDC_OPTIONS_PROTECTED}};
    for (const auto& [key, field] : keys) {
        // The key goes to the dialog and not to the label, as it does when a user presses Alt with
        // a letter.
        QTest::keyClick(&dialog, key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(field)) << field;
    }
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // The ampersand stands before the n, which makes Alt+N the access key used above.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == "Mi&nimum size:"; }));
}

TEST_F(OptionsTest, SizeFieldsTakeDigitsOnly) {
    COptionsDlg dialog(nullptr);
    auto* min = dialog.DlgItem<QLineEdit>(IDC_OPTIONS_MIN_SIZE);
    // Real key clicks, so the field's own check applies. Other characters are dropped one at a
    // time and the digits around them stay: 1, 2, 5, 3, 4.
    QTest::keyClicks(min, "1-2.5e3 x4");
    EXPECT_EQ(min->text(), "12534");
}

TEST_F(OptionsTest, ProtectedFoldersSavedAddedByThePickerAndGivenToTheCore) {
    const std::string a = m_tmp.MakeDir("keep/a");
    // A name with a space, to show that folders are separated by lines and not by blanks.
    const std::string b = m_tmp.MakeDir("keep/b b");
    {
        COptionsDlg dialog(nullptr);
        auto* folders = dialog.DlgItem<QPlainTextEdit>(IDC_OPTIONS_PROTECTED);
        EXPECT_EQ(folders->accessibleName(), "Protected folders");
        folders->setPlainText(QString::fromStdString(a));
        // The picker is shared by the whole program and this one refers to the local `b`, so the
        // previous one is put back right after the click.
        const auto previous = platform::FolderPicker::Replace([&](QWidget*, const QString&) {
            return QUrl::fromLocalFile(QString::fromStdString(b));
        });
        dialog.DlgItem<QPushButton>(IDC_OPTIONS_ADD_PROTECTED)->click();
        platform::FolderPicker::Replace(previous);
        // The typed text had no newline at its end, so the button has to add one before the picked
        // folder.
        EXPECT_EQ(folders->toPlainText().toStdString(), a + "\n" + b);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CSearchOptions::Load().protectedFolders,
              (QStringList{QString::fromStdString(a), QString::fromStdString(b)}));
    COptionsDlg again(nullptr);
    EXPECT_EQ(again.DlgItem<QPlainTextEdit>(IDC_OPTIONS_PROTECTED)->toPlainText().toStdString(),
              a + "\n" + b);
    m_tmp.WriteFile("x", "x");
    SearchAll();
    EXPECT_EQ(Dlg().m_core.m_protected.Folders(), (std::vector<std::string>{a, b}));
    // The path is covered because of the folder above it; no file of that name was made.
    EXPECT_TRUE(Dlg().m_core.m_protected.CoversPath(b + "/f"));
}

// A folder that is not there, or a file: a box names it, and the dialog keeps what was typed.
TEST_F(OptionsTest, ProtectedFolderThatIsNoFolderIsRefused) {
    const std::string file = m_tmp.WriteFile("file", "x");
    // Two ways to be no folder: a path that does not exist, and one that is a regular file.
    for (const std::string& bad : {m_tmp / "none", file}) {
        COptionsDlg dialog(nullptr);
        // The first line is a good folder, so the message has to pick out the second.
        const QString typed = QString::fromStdString(m_tmp.Path() + "\n" + bad + "\n");
        dialog.DlgItem<QPlainTextEdit>(IDC_OPTIONS_PROTECTED)->setPlainText(typed);
        // Both rounds share m_boxes, so it is emptied before the count of one box is checked.
        m_boxes.clear();
        ModalAnswerer answerer({ModalAnswerer::AnswerBox(&m_boxes)});
        dialog.accept();
        EXPECT_TRUE(answerer.AllAnswered());
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text,
                  "This protected folder does not exist or is not a folder:\n" + bad);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.DlgItem<QPlainTextEdit>(IDC_OPTIONS_PROTECTED)->toPlainText(), typed);
        // One bad line refuses the whole list; the good folder is not saved either.
        EXPECT_TRUE(CSearchOptions::Load().protectedFolders.isEmpty());
    }
}

} // namespace
