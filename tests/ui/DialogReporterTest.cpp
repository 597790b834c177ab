/*
 * Calls the reporter from a worker thread while the test's thread holds the model and delivers the
 * events. BeginRun comes before the worker starts, and UnlockControls is the worker's last call
 * where the test waits for the end: its signal means the rows and texts are in. The last test
 * never runs the full event loop; it delivers posted events only, which separates what arrives at
 * once from what waits for the timer.
 */
#include "DialogReporter.h"

#include "RecordingReporter.h"
#include "ResultListModel.h"
#include "SearchCore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the event loop until the reporter says the worker is done, giving up after a while.
bool WaitForUnlock(QSignalSpy& unlocked) {
    // The limit of 10 seconds turns a signal that never comes into a failed test instead of a
    // hang.
    QElapsedTimer clock;
    clock.start();
    while (unlocked.isEmpty() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !unlocked.isEmpty();
}

} // namespace

TEST(DialogReporter, EveryRowAndTheLastTextArriveWhenTheWorkerEnds) {
    // The model needs a core and the core needs a reporter; the one under test is connected to the
    // model separately.
    RecordingReporter unused;
    const CSearchCore core(unused);
    CResultListModel model(core);
    CDialogReporter reporter(model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy unlocked(&reporter, &CDialogReporter::ControlsUnlocked);
    std::vector<std::string> texts;
    // Without a receiver object the lambda runs in the thread that emits. The vector has no lock,
    // so this relies on the signal being emitted in the test's thread.
    QObject::connect(&reporter, &CDialogReporter::StatusTextChanged,
                     [&](const std::string& text) { texts.push_back(text); });
    std::int64_t lastPos = -1;
    QObject::connect(&reporter, &CDialogReporter::PosChanged,
                     [&](std::int64_t pos) { lastPos = pos; });

    constexpr int kRows = 20000;
    reporter.BeginRun();
    std::thread worker([&] {
        // Added before DeleteAllRows in the same run, so this row must not be among the 20000
        // counted at the end.
        reporter.AddResultRow(-1, "X", "X", "stale", "stale");
        reporter.DeleteAllRows();
        reporter.SetRange64(kRows);
        for (int k = 0; k < kRows; ++k) {
            reporter.SetStatusText("text " + std::to_string(k));
            reporter.SetPos64(k + 1);
            reporter.AddResultRow(k, "ABCDEF01", "1", "/o", "/d/" + std::to_string(k));
        }
        reporter.SetStatusText("summary");
        reporter.UnlockControls();
    });
    const bool done = WaitForUnlock(unlocked);
    // Joined before the assertion: returning early with a joinable std::thread would end the
    // process through std::terminate.
    worker.join();
    ASSERT_TRUE(done);

    ASSERT_EQ(model.rowCount(), kRows);
    // The newest record is on top: row 0 holds record 19999 and row 19999 holds record 0. Steps of
    // 997 sample 21 rows.
    for (int r = 0; r < kRows; r += 997)
        EXPECT_EQ(model.RecordAt(r), kRows - 1 - r);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "summary");
    EXPECT_EQ(lastPos, kRows);
    // Rows arrive in batches, not one insertion per row.
    EXPECT_LT(inserted.count(), kRows / 10);
}

TEST(DialogReporter, RemovedRowsLeaveTheList) {
    RecordingReporter unused;
    const CSearchCore core(unused);
    CResultListModel model(core);
    model.AddRows({0, 1, 2});
    CDialogReporter reporter(model);
    QSignalSpy unlocked(&reporter, &CDialogReporter::ControlsUnlocked);
    // BeginRun alone leaves the listed rows in place; the row checked at the end is one of those
    // added above.
    reporter.BeginRun();
    std::thread worker([&] {
        reporter.RemoveResultRow(2);
        reporter.RemoveResultRow(0);
        reporter.UnlockControls();
    });
    const bool done = WaitForUnlock(unlocked);
    worker.join();
    ASSERT_TRUE(done);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.RecordAt(0), 1);
}

// A new run clears the last run's rows at once, and its first text replaces the last summary
// at once, without waiting for the refresh timer.
TEST(DialogReporter, ANewRunClearsTheLastRowsAndSummaryAtOnce) {
    RecordingReporter unused;
    const CSearchCore core(unused);
    CResultListModel model(core);
    CDialogReporter reporter(model);
    std::vector<std::string> texts;
    QObject::connect(&reporter, &CDialogReporter::StatusTextChanged,
                     [&](const std::string& text) { texts.push_back(text); });
    reporter.AddResultRow(0, "ABCDEF01", "1", "/o", "/d");
    reporter.SetStatusText("the last summary");
    // Delivers the row and the text without an event loop, so that the new run has something to
    // clear.
    reporter.Flush();
    ASSERT_EQ(model.rowCount(), 1);

    reporter.BeginRun();
    std::thread worker([&] {
        reporter.DeleteAllRows();
        reporter.SetRange64(100);
        reporter.SetStatusText(" Found 0 files in 1 directories...");
    });
    // Once joined, the worker has made its calls, and nothing has been delivered yet because this
    // thread has run no events.
    worker.join();
    // Only posted events are delivered here; the refresh timer does not fire.
    QCoreApplication::sendPostedEvents(&reporter);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), " Found 0 files in 1 directories...");

    // Later texts of the run wait for the timer as before.
    reporter.SetStatusText(" Found 7 files in 2 directories...");
    QCoreApplication::sendPostedEvents(&reporter);
    // The newer text is held back: posted events were delivered, yet the last text received is
    // still the run's first one.
    EXPECT_EQ(texts.back(), " Found 0 files in 1 directories...");
}
