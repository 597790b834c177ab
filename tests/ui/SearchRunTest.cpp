// Searches driven through the main window: Start to summary, stops, a second run.
#include "RecordLists.h"
#include "ResultsWindow.h"

#include "CoreTexts.h"
#include "SearchFlags.h"
#include "Strings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>
#include <QTreeView>

#include <thread>

namespace {

using namespace res;

// Adds to the window fixture one check of the controls that the tests below repeat in the idle,
// searching and stopping states.
class SearchRun : public ResultsWindow {
protected:
    // Every control the state table names, as (enabled, visible) for the given state.
    void ExpectControls(bool idle, const char* startText) {
        // The Start button stays enabled in all these states because it also serves as the stop
        // button. With idle false, its text is what tells searching from stopping.
        EXPECT_EQ(StartButton()->text(), startText);
        EXPECT_TRUE(StartButton()->isEnabled());
        for (int id : {IDC_SEARCH_ADD_PATH, IDC_SEARCH_INCLUDE_EMPTY, IDC_SEARCH_FAST_CRC})
            EXPECT_EQ(Dlg().GetDlgItem(id)->isEnabled(), idle) << id;
        EXPECT_EQ(Dlg().m_listPaths->isEnabled(), idle);
        EXPECT_EQ(Dlg().m_listResults->isEnabled(), idle);
        // isVisibleTo asks whether the button would show if the dialog did, so the check also
        // means something in tests that never show the window.
        EXPECT_FALSE(CancelButton()->isVisibleTo(&Dlg()));
    }
};

TEST_F(SearchRun, FromStartToSummary) {
    // Seven files in three folders. The pairs x.txt and y*.bin give two duplicates wasting 5 +
    // 2048 = 2053 bytes, and the two empty files add a record each, which makes four rows.
    m_tmp.WriteFile("a/x.txt", "hello");
    m_tmp.WriteFile("b/x.txt", "hello");
    m_tmp.WriteFile("c/y.bin", std::string(2048, 'q'));
    m_tmp.WriteFile("c/y2.bin", std::string(2048, 'q'));
    m_tmp.WriteFile("c/unique.txt", "only once");
    m_tmp.WriteFile("e1", "");
    m_tmp.WriteFile("a/e2", "");
    Dlg().m_core.m_saSearchPaths.push_back(m_tmp.Path());
    Dlg().DlgItem<QCheckBox>(IDC_SEARCH_INCLUDE_EMPTY)->setChecked(true);

    StartButton()->click();
    // Read straight after the click, before WaitIdle processes events, so this is the state the
    // click itself set.
    EXPECT_EQ(Dlg().GetRunState(), RunState::Searching);
    ExpectControls(false, "&Stop Search");
    ASSERT_TRUE(WaitIdle());
    ExpectControls(true, "&Start Search");
    EXPECT_EQ(g_bSearchActive, 0);

    const CSearchCore& core = Dlg().m_core;
    EXPECT_EQ(Status(), StatusSummaryWithEmpty(2, 2053, 2, 0, 7, 3));
    EXPECT_EQ(core.m_bIncludeEmptyFiles, 1);
    EXPECT_EQ(core.m_bFastCrc, 0);
    // Stops the test on a wrong count, since the loop below works out record numbers from Rows().
    ASSERT_EQ(Rows(), 4);
    // Newest record on top; every cell is the record's text (the empty file's CRC as 8 zeros).
    for (int r = 0; r < Rows(); ++r) {
        // RecordAt turns a row into its record index; with four rows, row 0 is record 3 and row 3
        // is record 0.
        const int k = Dlg().m_resultModel.RecordAt(r);
        EXPECT_EQ(k, Rows() - 1 - r);
        // A record for an empty file is told by the fixed text that stands in place of its
        // original.
        const bool empty = RecordOf(core, k).original == NoOriginalEmptyFile();
        EXPECT_EQ(Column(0)[r], empty ? "00000000" : RecordOf(core, k).crc);
        EXPECT_EQ(Column(1)[r], RecordOf(core, k).size);
        EXPECT_EQ(Column(2)[r], RecordOf(core, k).original);
        EXPECT_EQ(Column(3)[r], RecordOf(core, k).duplicate);
    }
}

// A screen reader reads how far a run is from the bar's value: at its maximum once the run has
// finished.
TEST_F(SearchRun, ProgressValueStandsAtTheMaximumAfterARun) {
    // The contents "0" to "4" all differ, so no duplicates arise and the bar's maximum of 5 is the
    // number of files.
    for (int i = 0; i < 5; ++i)
        m_tmp.WriteFile("f" + std::to_string(i), std::to_string(i));
    Dlg().show();
    SearchAll();
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Dlg().m_progress);
    ASSERT_NE(bar, nullptr);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 5);
    EXPECT_EQ(value->currentValue().toInt(), 5);
    // The value as text is the bar's label, while the number comes from the value interface above.
    EXPECT_EQ(bar->text(QAccessible::Value).toStdString(), Status());
}

// How far matching has read goes in the bar's tooltip and accessible description, never in
// its label; a finished run leaves neither.
TEST_F(SearchRun, BytesReadShowBesideTheLabelAndGoWhenTheRunEnds) {
    m_tmp.WriteFile("a", "same");
    m_tmp.WriteFile("b", "same");
    Dlg().show();
    const std::string label = Status();
    const std::string told = "1.20 GB of 3.40 GB read, about 40 s left";
    // Reported straight from the test with no run going on, so the result does not hang on how
    // fast a worker reads. Flush comes before the checks so that the text has reached the bar by
    // then.
    Dlg().m_reporter.SetReadProgress(told);
    Dlg().m_reporter.Flush();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Dlg().m_progress);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Dlg().m_progress->toolTip().toStdString(), told);
    EXPECT_EQ(bar->text(QAccessible::Description).toStdString(), told);
    EXPECT_EQ(Status(), label);
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), label);

    SearchAll();
    EXPECT_EQ(Dlg().m_progress->toolTip(), QString());
    EXPECT_EQ(bar->text(QAccessible::Description), QString());
    // One duplicate of 4 bytes among two files. The folder count is 0 because the search path
    // itself is not counted, just folders below it.
    EXPECT_EQ(Status(), StatusSummary(1, 4, 0, 2, 0));
}

TEST_F(SearchRun, NoSearchPathOnlySetsTheStatusText) {
    // The second click shows that the first left the window ready to try again, with the same text
    // and the same controls.
    for (int click = 0; click < 2; ++click) {
        StartButton()->click();
        EXPECT_EQ(Status(), "You must add a search path.");
        EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
        ExpectControls(true, "&Start Search");
    }
}

TEST_F(SearchRun, SecondRunShowsOnlyItsOwnRecords) {
    m_tmp.WriteFile("a/x", "same");
    m_tmp.WriteFile("b/x", "same");
    m_tmp.WriteFile("a/y", "other!");
    m_tmp.WriteFile("b/y", "other!");
    SearchAll();
    ASSERT_EQ(Rows(), 2);
    // Both files of the "other!" pair go, so the second run finds two files and one 4-byte
    // duplicate. The emptied places stay, so the folder count remains 2.
    std::filesystem::remove(m_tmp / "b/y");
    std::filesystem::remove(m_tmp / "a/y");
    SearchAll();
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Dlg().m_core.RecordCount(), 1u);
    EXPECT_EQ(Dlg().m_core.m_nFilesFound, 2);
    EXPECT_EQ(Status(), StatusSummary(1, 4, 0, 2, 2));
    // SearchAll ran twice, yet the tree is listed once.
    EXPECT_EQ(Dlg().m_core.m_saSearchPaths, std::vector<std::string>{m_tmp.Path()});
}

TEST_F(SearchRun, StopDuringTheScanNeverStartsASecondWorker) {
    constexpr int kFolders = 3000;
    // One file in each of many folders makes the scan long enough for the second click to land
    // inside it. The contents are distinct numbers, so a duplicate row could not be right at any
    // point.
    for (int i = 0; i < kFolders; ++i)
        m_tmp.WriteFile("f" + std::to_string(i) + "/file", std::to_string(i));
    Dlg().m_core.m_saSearchPaths.push_back(m_tmp.Path());
    StartButton()->click();
    StartButton()->click();
    EXPECT_EQ(Dlg().GetRunState(), RunState::Stopping);
    ExpectControls(false, "&Stopping Search...");
    // A click while the worker winds down starts nothing.
    StartButton()->click();
    EXPECT_EQ(Dlg().GetRunState(), RunState::Stopping);
    ASSERT_TRUE(WaitIdle());
    ExpectControls(true, "&Start Search");

    const CSearchCore& core = Dlg().m_core;
    // Fewer files than were written proves that the scan was cut short.
    EXPECT_LT(core.m_nFilesFound, kFolders);
    // The stop may come before the first file is counted; the summary text is checked just when
    // something was found.
    if (core.m_nFilesFound > 0) {
        EXPECT_EQ(Status(), StatusSummary(0, 0, 0, core.m_nFilesFound, core.m_nDirsFound));
    }
    EXPECT_EQ(Rows(), 0);
    // Nothing is still running behind the idle window.
    QTest::qWait(200);
    EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
    EXPECT_LT(Dlg().m_core.m_nFilesFound, kFolders);
}

TEST_F(SearchRun, StopDuringMatchingKeepsWhatWasFound) {
    // Files that agree in their sampled checksum and differ only in the middle: every pair
    // needs a byte comparison, so matching takes long enough to stop it.
    constexpr int kFiles = 60;
    constexpr std::size_t kSize = 1 << 20;
    for (int i = 0; i < kFiles; ++i) {
        std::string bytes(kSize, 'm');
        // Files 2n and 2n + 1 share a middle byte: files 0 and 1 get 'A', files 2 and 3 get 'B'.
        // That makes 30 pairs, so a complete run finds 30 duplicates.
        bytes[kSize / 2] = char('A' + i / 2);
        m_tmp.WriteFile("m/f" + std::to_string(i), bytes);
    }
    Dlg().m_core.m_saSearchPaths.push_back(m_tmp.Path());
    StartButton()->click();
    // Waiting for idle as well keeps a machine that finishes before the label is seen from running
    // into the time limit.
    ASSERT_TRUE(WaitFor([&] {
        return Status().rfind(" Searching For Duplicates", 0) == 0 ||
               Dlg().GetRunState() == RunState::Idle;
    }));
    // Noted before the click, because the same button starts a new search when the window is idle.
    // In that case a second full run follows; the equalities below hold either way, and the strict
    // bound is left out.
    const bool stoppedInMatching = Dlg().GetRunState() != RunState::Idle;
    StartButton()->click();
    ASSERT_TRUE(WaitIdle());

    const CSearchCore& core = Dlg().m_core;
    EXPECT_EQ(Status(), StatusSummary(core.m_nDuplicates, core.m_nWastedBytes, 0, kFiles, 1));
    EXPECT_EQ(Rows(), core.m_nDuplicates);
    EXPECT_EQ(core.RecordCount(), std::size_t(core.m_nDuplicates));
    if (stoppedInMatching) {
        EXPECT_LT(core.m_nDuplicates, kFiles / 2);
    }
    // Goes into the gtest report, so that a passing run still shows which of the two ways it took.
    RecordProperty("stoppedInMatching", stoppedInMatching);
    RecordProperty("duplicatesBeforeStop", int(core.m_nDuplicates));
}

TEST_F(SearchRun, EmptyFilesAreListedOnlyWhenAsked) {
    m_tmp.WriteFile("e1", "");
    m_tmp.WriteFile("e2", "");
    SearchAll(false);
    // The two files have equal contents but give no record: they count as found, neither as empty
    // files nor as duplicates of each other.
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Dlg().m_core.m_nEmptyFiles, 0);
    EXPECT_EQ(Status(), StatusSummary(0, 0, 0, 2, 0));
}

TEST_F(SearchRun, ClosingDuringARunIsRefusedAndDestroyingWaitsForTheWorker) {
    for (int i = 0; i < 2000; ++i)
        m_tmp.WriteFile("f" + std::to_string(i) + "/file", "same content");
    Dlg().m_core.m_saSearchPaths.push_back(m_tmp.Path());
    Dlg().show();
    StartButton()->click();
    // close and done are separate ways to end a dialog, and both must be refused while the worker
    // runs.
    Dlg().close();
    Dlg().done(QDialog::Accepted);
    EXPECT_TRUE(Dlg().isVisible());
    // Whatever ends the window while the worker runs, the worker is stopped and waited for
    // before the state it writes goes (the sanitizers check this).
    m_dlg.reset();
    // A global, so it can still be read after the dialog is gone; 0 shows that the worker ended
    // before the destructor returned.
    EXPECT_EQ(g_bSearchActive, 0);
}

// A worker that cannot go on: what it reported stays, the controls come back, and then an error
// box names the cause.
struct FailedRunCase {
    const char* name;
    CSearchDlg::RunState state;
    // Passed to RunFailed and expected unchanged as the text of the box.
    std::string reason;
};

class FailedRun : public ResultsWindow, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRun, ShowsAnErrorBoxOverTheRowsSoFar) {
    // A real search first, so that the deleting case has two rows to take one from.
    m_tmp.WriteFile("a/x", "one");
    m_tmp.WriteFile("b/x", "one");
    m_tmp.WriteFile("a/y", "other");
    m_tmp.WriteFile("b/y", "other");
    SearchAll();
    ASSERT_EQ(Rows(), 2);

    const bool search = GetParam().state == RunState::Searching;
    // Read here, on the window's thread, so that the thread below works with a plain number and
    // does not touch the model.
    const int topRecord = Dlg().m_resultModel.RecordAt(0);
    // Puts the window and the reporter into a running state by hand; the test's own thread then
    // plays the worker.
    Dlg().ApplyRunState(GetParam().state);
    Dlg().m_reporter.BeginRun();
    std::vector<ModalAnswerer::BoxSeen> seen;
    RunState stateAtBox = GetParam().state;
    // No real row count is -1, so the value also shows whether the handler ran.
    int rowsAtBox = -1;
    ModalAnswerer answerer({[&](QWidget* modal) {
        stateAtBox = Dlg().GetRunState();
        rowsAtBox = Rows();
        return ModalAnswerer::AnswerBox(&seen)(modal);
    }});
    // What the worker's side reports, from a thread of its own as the worker does.
    std::thread worker([&] {
        CSearchReporter& reporter = Dlg().m_reporter;
        // Both ways end with one row: the search case clears the two and adds one, the deleting
        // case takes one of two away.
        if (search) {
            reporter.DeleteAllRows();
            reporter.AddResultRow(0, "1234ABCD", "3", "/o", "/d");
        } else {
            reporter.RemoveResultRow(topRecord);
        }
        // Reported before the controls are unlocked, yet the box must come up over an idle window;
        // stateAtBox checks that order.
        reporter.RunFailed(GetParam().reason);
        reporter.UnlockControls();
    });
    // join blocks the window's thread, so no reporter call above may wait for that thread to act,
    // or the two would deadlock. The box appears later, when WaitFor processes events.
    worker.join();
    ASSERT_TRUE(WaitFor([&] { return answerer.AllAnswered() || answerer.GaveUp(); }));
    EXPECT_FALSE(answerer.GaveUp());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, GetParam().reason);
    EXPECT_EQ(seen[0].caption, std::string(kProductTitle));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(stateAtBox, RunState::Idle);
    EXPECT_EQ(rowsAtBox, 1);
    EXPECT_EQ(Rows(), 1);
}

// A row needs the state to set up and the text to report. The body treats a state other than
// Searching as the deleting case, so a row for a third state would need its own branch there.
INSTANTIATE_TEST_SUITE_P(Table, FailedRun,
                         ::testing::Values(FailedRunCase{"Search", CSearchDlg::RunState::Searching,
                                                         "The search stopped: not enough memory."},
                                           FailedRunCase{"DeleteAll",
                                                         CSearchDlg::RunState::DeletingAll,
                                                         "Deleting stopped: not enough memory."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
