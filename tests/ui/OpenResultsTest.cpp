// Open Results through the window menu: results saved by one window, opened in another,
// shown as the search showed them and acted on with every file checked again.
#include "ResultsWindow.h"

#include "ActionCommands.h"
#include "FilePicker.h"
#include "GroupWindow.h"
#include "ResultStrings.h"
#include "SaveResults.h"
#include "Strings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using namespace res;

// Swaps the file picker for one that answers with m_pick, so no real file dialog opens. What the
// search showed is kept in m_rows and m_status, to be compared with what another window reads
// back.
class OpenResults : public ResultsWindow {
protected:
    void SetUp() override {
        // The replacement holds `this`, so TearDown must put the old picker back before the
        // fixture is gone.
        m_previous = platform::OpenFilePicker::Replace(
            [this](QWidget*, const QString& title, const QString& filters) {
                // m_pick is read when the picker is called, so it has to be set before the Open
                // Results command is sent.
                m_pickerTitle = title;
                m_pickerFilters = filters;
                return m_pick;
            });
    }
    void TearDown() override { platform::OpenFilePicker::Replace(m_previous); }

    // Two pairs and an empty file, searched and saved as `name`; the window's rows and
    // status as the search left them.
    void SearchAndSave(const std::string& name, RecordFormat format) {
        // Both folders get the same two files, which makes two pairs. The comma, the space and the
        // quotes in the second name test the escaping in each format.
        for (const char* folder : {"o", "p"}) {
            m_tmp.WriteFile(std::string(folder) + "/a", std::string(300, 'a'));
            m_tmp.WriteFile(std::string(folder) + "/c, \"d\"", std::string(20, 'c'));
        }
        // The empty file is listed as well and makes the third row.
        m_tmp.WriteFile("p/e", "");
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "p"};
        SearchAll(true);
        ASSERT_EQ(Rows(), 3);
        // Taken before saving, straight from the search, so an error in writing or reading the
        // file cannot hide in the expected values.
        m_rows = AllColumns();
        m_status = Status();
        ASSERT_EQ(SaveRecords(Dlg().m_core, Dlg().m_results->RowRecords(), format,
                              QString::fromStdString(m_tmp / name)),
                  "");
    }
    // A fresh window opens the file; the boxes it shows land in m_boxes.
    void OpenInNewWindow(const std::string& path, int boxes = 0) {
        // The window that searched is replaced, so the rows seen afterwards can come only from the
        // file.
        m_dlg = std::make_unique<CSearchDlg>();
        m_pick = QString::fromStdString(path);
        std::vector<ModalAnswerer::Step> steps;
        for (int i = 0; i < boxes; ++i)
            steps.push_back(ModalAnswerer::AnswerBox(&m_boxes));
        ModalAnswerer answerer(steps);
        Dlg().OnCommand(IDM_OPEN_RESULTS);
        // The command returns before the file has been read. These three checks must come before
        // WaitIdle, which lets the reading finish.
        EXPECT_EQ(Dlg().GetRunState(), RunState::Opening);
        EXPECT_EQ(Status(), "Reading Saved Results...");
        EXPECT_FALSE(StartButton()->isEnabled());
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return answerer.AllAnswered(); }));
    }
    // The result is indexed by column first and then by row, so m_rows[ColumnDuplicate] is the
    // list of all duplicates.
    std::vector<std::vector<std::string>> AllColumns() {
        std::vector<std::vector<std::string>> columns;
        for (int c = 0; c < CResultListModel::ColumnCount; ++c)
            columns.push_back(Column(c));
        return columns;
    }
    // The result list's menu at the first row: each command's item, enabled or not, and its
    // tooltip; read while it is open, then dismissed.
    struct ItemSeen {
        bool enabled;
        std::string toolTip;
    };
    // OnMenuKey does not return while the menu is open, so the timer does the reading from inside
    // the menu's loop. The items are keyed by the command number stored in each action's data.
    std::map<int, ItemSeen> MenuItems() {
        Select({0});
        std::map<int, ItemSeen> items;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Separators and submenus are left out, as they stand for no command of their own.
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu())
                        items[action->data().toInt()] = {action->isEnabled(),
                                                         action->toolTip().toStdString()};
                menu->close();
            }
        });
        poll.start(10);
        // Dismisses a pop-up the poll did not recognise. It captures nothing, since it can fire
        // after this function has returned and its locals are gone.
        QTimer::singleShot(3000, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        Dlg().m_results->OnMenuKey();
        return items;
    }

    platform::OpenFilePicker::Picker m_previous;
    QString m_pick, m_pickerTitle, m_pickerFilters;
    std::vector<std::vector<std::string>> m_rows;
    std::string m_status;
};

// The commands that delete or replace files. Results read from JSON must offer them; rows read
// from TSV or CSV must show them greyed.
constexpr int kChangingCommands[] = {ID_RESULTS_DELETE_SELECTED_DUPLICATES,
                                     ID_RESULTS_DELETE_SELECTED_ORIGINALS,
                                     ID_RESULTS_DELETE_ALL,
                                     kActionCommands[0].command,
                                     kActionCommands[1].command,
                                     kActionCommands[2].command};

TEST_F(OpenResults, JsonShowsTheRowsAndSummaryOfTheSearch) {
    SearchAndSave("saved.json", RecordFormat::Json);
    OpenInNewWindow(m_tmp / "saved.json");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_pickerTitle, "Open Results");
    EXPECT_TRUE(m_pickerFilters.contains("*.json"));
    EXPECT_EQ(AllColumns(), m_rows);
    EXPECT_EQ(Status(), m_status);
    EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
    // No scan's folders stand behind saved results; a search brings the figures back.
    QAction* wasted = Dlg().WindowMenu()->actions()[6];
    EXPECT_FALSE(wasted->isEnabled());
    EXPECT_EQ(wasted->toolTip().toStdString(), std::string(kNoFoldersReadBackTip));
    // The menu is read once and looked up per command. The count is checked first, because at()
    // would throw on a missing command instead of naming it.
    const std::map<int, ItemSeen> items = MenuItems();
    for (const int command : kChangingCommands) {
        ASSERT_TRUE(items.count(command)) << command;
        EXPECT_TRUE(items.at(command).enabled) << command;
    }
    // The same QAction is looked at again after a real search, so its state and its tooltip have
    // to be updated in place.
    SearchAll(true);
    EXPECT_TRUE(wasted->isEnabled());
    EXPECT_NE(wasted->toolTip().toStdString(), std::string(kNoFoldersReadBackTip));
}

// One original is written again after the search: its record is refused, the others go.
TEST_F(OpenResults, EveryDeletionChecksTheFileAgainstTheSavedOne) {
    SearchAndSave("saved.json", RecordFormat::Json);
    OpenInNewWindow(m_tmp / "saved.json");
    const std::vector<std::string> originals = Column(CResultListModel::ColumnOriginal);
    const std::vector<std::string> duplicates = Column(CResultListModel::ColumnDuplicate);
    // Finds the row by its path, so the test does not depend on the sort order. With no match the
    // index would be 3, and the assertion below stops before it is used.
    const int changed = static_cast<int>(
        std::find_if(duplicates.begin(), duplicates.end(),
                     [](const std::string& path) { return path.ends_with("/a"); }) -
        duplicates.begin());
    ASSERT_LT(changed, 3);
    // The same 300 bytes are written again, so size and content still match the saved record. The
    // refusal has to come from the file's other details, such as its modification time.
    std::ofstream(originals[changed], std::ios::binary | std::ios::trunc) << std::string(300, 'a');
    Select({0, 1, 2});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    // Two duplicates are deleted; the one whose original was rewritten stays on disk and in the
    // list.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Exists(duplicates[row]), row == changed) << duplicates[row];
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate)[0], duplicates[changed]);
}

TEST_F(OpenResults, TsvAndCsvRowsAreListedWithTheirFreeingCommandsGreyed) {
    for (const char* name : {"saved.tsv", "saved.csv"}) {
        // "saved." has six characters, so name[6] is the first letter of the extension: 't' for
        // TSV, 'c' for CSV.
        SearchAndSave(name, name[6] == 't' ? RecordFormat::Tsv : RecordFormat::Csv);
        OpenInNewWindow(m_tmp / name);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(AllColumns(), m_rows);
        const std::map<int, ItemSeen> items = MenuItems();
        for (const int command : kChangingCommands) {
            ASSERT_TRUE(items.count(command)) << command;
            EXPECT_FALSE(items.at(command).enabled) << command;
            EXPECT_EQ(items.at(command).toolTip, std::string(kListingOnlyTip)) << command;
        }
        // Removing a row from the list touches no file, so it stays available.
        EXPECT_TRUE(items.at(ID_RESULTS_REMOVE_SELECTED).enabled);
        // The group window frees nothing either: marked copies stay, no question is asked.
        Dlg().OnGroups();
        CGroupWindow* groups = Dlg().GroupWindow();
        ASSERT_NE(groups, nullptr);
        groups->OnMarkAllButKeepers();
        // The answerer waits for a box that must not come; if one did, it would be recorded in
        // m_boxes and fail the check below.
        ModalAnswerer none({ModalAnswerer::AnswerBox(&m_boxes)}, 300);
        groups->OnAction(ReclaimAction::Delete);
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(m_boxes.empty());
        groups->close();
        // Chosen anyway, Delete All asks nothing and removes nothing.
        Dlg().OnCommand(ID_RESULTS_DELETE_ALL);
        EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
        EXPECT_EQ(Rows(), 3);
        // Looks at the disk as well as at the list: all the duplicates must still be there.
        for (const std::string& path : m_rows[CResultListModel::ColumnDuplicate])
            EXPECT_TRUE(Exists(path)) << path;
    }
}

TEST_F(OpenResults, AFileCutShortIsRefusedAndTheRowsStay) {
    SearchAndSave("saved.json", RecordFormat::Json);
    std::string json;
    {
        // Read in binary, so the half written below is an exact prefix of the saved bytes.
        std::ifstream in(m_tmp / "saved.json", std::ios::binary);
        json.assign(std::istreambuf_iterator<char>(in), {});
    }
    m_tmp.WriteFile("cut.json", json.substr(0, json.size() / 2));
    m_pick = QString::fromStdString(m_tmp / "cut.json");
    // Set up before the command, because the error box appears while WaitIdle is running. The
    // window is still the one that searched, so its rows and status are what a failed opening must
    // leave alone.
    ModalAnswerer answerer({ModalAnswerer::AnswerBox(&m_boxes)});
    Dlg().OnCommand(IDM_OPEN_RESULTS);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitFor([&] { return answerer.AllAnswered(); }));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, "Open Results");
    // The line number depends on where the cut falls, so the text before it and the reason after
    // it are checked separately.
    EXPECT_TRUE(m_boxes[0].text.starts_with("The results could not be read from " +
                                            (m_tmp / "cut.json") + ":\nline "))
        << m_boxes[0].text;
    EXPECT_NE(m_boxes[0].text.find("the file ends too soon"), std::string::npos);
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(AllColumns(), m_rows);
    EXPECT_EQ(Status(), m_status);
}

} // namespace
