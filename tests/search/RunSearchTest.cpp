/*
 * Runs whole searches over small trees laid out under m_tree, then checks the lists and counters
 * left in the core and the calls the reporter recorded. The first tests call RunSearch directly;
 * the later ones go through CSearchWorker, which runs the search on its own thread, so they Join
 * before reading the core. Both sides share g_bSearchActive: the holding reporter polls it, and it
 * must be 0 once a run is over. A run started by the worker must end with the Unlock call, whether
 * it finished, was stopped or threw.
 */
#include "CoreTexts.h"
#include "MatchFixture.h"
#include "SearchWorker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using Kind = RecordingReporter::Kind;

TEST_F(MatchFixture, RunStartsFromNothingBeforeItScans) {
    m_core.m_saSearchPaths = {m_tree.MakeDir("empty")};
    // Leftovers are planted in each list and counter. The searched folder is empty and adds
    // nothing, so the zeros checked below can only come from the reset.
    m_core.m_saFiles = Packed({"stale"});
    m_core.m_saFileSizes = Packed({"1"});
    m_core.AppendRecord("x", "x", "x", "x", {});
    m_core.m_nFilesFound = m_core.m_nDirsFound = m_core.m_nDuplicates = 5;
    m_core.m_nEmptyFiles = m_core.m_nUnaccessible = m_core.m_nWastedBytes = 5;
    m_core.RunSearch();

    const auto calls = m_reporter.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::DeleteAllRows);
    EXPECT_EQ(calls[1].kind, Kind::Range);
    EXPECT_EQ(calls[1].value, 100);
    EXPECT_EQ(calls[2].kind, Kind::Pos);
    EXPECT_EQ(calls[2].value, 0);
    EXPECT_TRUE(m_core.m_saFiles.empty());
    EXPECT_TRUE(m_core.m_saFileSizes.empty());
    EXPECT_EQ(m_core.RecordCount(), 0u);
    for (const std::int64_t counter :
         {m_core.m_nFilesFound, m_core.m_nDirsFound, m_core.m_nDuplicates, m_core.m_nEmptyFiles,
          m_core.m_nUnaccessible, m_core.m_nWastedBytes})
        EXPECT_EQ(counter, 0);
    // No file found: no size pass and no summary; the scan's last text stays.
    EXPECT_EQ(m_reporter.Texts().back(), StatusFoundDone(0, 0));
}

// Of the two equal 64-byte files one is a duplicate, which gives 1 duplicate, 64 bytes, 2 files
// and 1 folder: sub is counted, the search path itself is not.
TEST_F(MatchFixture, SecondRunStartsAgainFromZero) {
    const std::string bytes = Pattern(64, 1);
    m_tree.WriteFile("top/a", bytes);
    m_tree.WriteFile("top/sub/b", bytes);
    m_core.m_saSearchPaths = {(m_tree / "top")};
    m_core.RunSearch();
    const std::string first = Summary();
    const CStringList firstDups = ListOf(m_core, RecordList::Duplicates);
    // Cleared so that the single row counted below belongs to the second run alone.
    m_reporter.Clear();
    m_core.RunSearch();
    EXPECT_EQ(Summary(), first);
    EXPECT_EQ(Summary(), StatusSummary(1, 64, 0, 2, 1));
    EXPECT_EQ(ListOf(m_core, RecordList::Duplicates), firstDups);
    EXPECT_EQ(m_reporter.Rows().size(), 1u);
    // The search paths are input, so the reset must leave them as they were.
    EXPECT_EQ(m_core.m_saSearchPaths, CStringList{(m_tree / "top")});
}

// Told beside the status line: the bytes of the files that can pair (the 100 bytes of a and
// b and of c, not d's 7), cleared before the summary.
TEST_F(MatchFixture, TellsTheBytesReadOfTheFilesThatCanPair) {
    const std::string bytes = Pattern(100, 4);
    m_tree.WriteFile("top/a", bytes);
    m_tree.WriteFile("top/b", bytes);
    m_tree.WriteFile("top/c", Pattern(100, 5));
    m_tree.WriteFile("top/d", Pattern(7, 6));
    m_core.m_saSearchPaths = {(m_tree / "top")};
    m_core.RunSearch();
    const std::vector<std::string> told = m_reporter.ReadProgress();
    // At least one progress text has to come before the empty one that clears it; the loop
    // therefore stops short of the last entry.
    ASSERT_GE(told.size(), 2u);
    for (std::size_t t = 0; t + 1 < told.size(); ++t)
        EXPECT_TRUE(told[t].ends_with(" of 300.00 bytes read")) << told[t];
    EXPECT_EQ(told.back(), "");
    EXPECT_EQ(Summary(), StatusSummary(1, 100, 0, 4, 0));
}

// A folder reached a second time (here through a link given as a second search path) adds
// names of the same files: the records are those of the folder searched once.
TEST_F(MatchFixture, FolderReachedTwiceGivesTheRecordsOfOneVisit) {
    const std::string bytes = Pattern(64, 2);
    m_tree.WriteFile("top/a", bytes);
    m_tree.WriteFile("top/b", bytes);
    m_tree.WriteFile("top/c", Pattern(64, 3));
    m_core.m_saSearchPaths = {(m_tree / "top")};
    m_core.RunSearch();
    const CStringList once = ListOf(m_core, RecordList::Duplicates);
    const std::int64_t wasted = m_core.m_nWastedBytes;
    ASSERT_EQ(once.size(), 1u);

    // The link lies beside top, not below it, so only the added search path leads through it.
    ASSERT_EQ(::symlink((m_tree / "top").c_str(), (m_tree / "again").c_str()), 0);
    m_core.m_saSearchPaths.push_back((m_tree / "again"));
    m_core.RunSearch();
    // Names are counted per visit, 3 + 3, while duplicates and wasted bytes go by the files
    // themselves and stay as they were.
    EXPECT_EQ(m_core.m_nFilesFound, 6);
    EXPECT_EQ(ListOf(m_core, RecordList::Duplicates), once);
    EXPECT_EQ(m_core.m_nWastedBytes, wasted);
}

// Holds the worker at its first status text until the run is stopped, so a test can act while
// a run is known to be going on.
class HoldingReporter : public RecordingReporter {
public:
    // The lock is released before the loop; kept, it would shut WaitHeld out until the run stops.
    // Once the flag is 0, later texts pass straight through.
    void SetStatusText(const std::string& text) override {
        RecordingReporter::SetStatusText(text);
        {
            std::lock_guard lock(m_mutex);
            m_held = true;
        }
        m_changed.notify_all();
        while (g_bSearchActive.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The call is recorded before the flag is set, so a test woken by WaitUnlocked already finds
    // it among the calls.
    void UnlockControls() override {
        RecordingReporter::UnlockControls();
        {
            std::lock_guard lock(m_mutex);
            m_unlocked = true;
        }
        m_changed.notify_all();
    }
    bool WaitHeld() { return Wait(m_held); }
    bool WaitUnlocked() { return Wait(m_unlocked); }

private:
    // Takes the flag by reference because it is read again under the lock at each wakeup. After 10
    // seconds it returns false, so a run that never gets there fails the test instead of blocking
    // it. The flags are not reset between runs.
    bool Wait(bool& what) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return what; });
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_unlocked = false;
};

TEST_F(MatchFixture, WorkerRefusesARunWithoutSearchPath) {
    CSearchWorker worker(m_core);
    EXPECT_EQ(worker.Start(), CSearchWorker::StartResult::NoSearchPath);
    EXPECT_EQ(worker.Start(), CSearchWorker::StartResult::NoSearchPath);
    EXPECT_EQ(m_reporter.Texts(), (std::vector<std::string>(2, StatusNoSearchPath())));
    // Two refusals make two calls, the status texts: a refused start neither clears rows nor
    // touches the controls.
    EXPECT_EQ(m_reporter.Calls().size(), 2u);
    EXPECT_FALSE(worker.IsRunning());
}

TEST_F(MatchFixture, WorkerRunsToTheEndAndGivesTheControlsBack) {
    m_tree.WriteFile("top/a", "same");
    m_tree.WriteFile("top/b", "same");
    m_core.m_saSearchPaths = {(m_tree / "top")};
    CSearchWorker worker(m_core);
    ASSERT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(g_bSearchActive.load(), 0);
    const auto calls = m_reporter.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, Kind::Unlock);
    EXPECT_EQ(m_core.m_nDuplicates, 1);
}

TEST_F(MatchFixture, SecondStartWhileARunWindsDownIsRefused) {
    HoldingReporter reporter;
    CSearchCore core(reporter);
    core.m_saSearchPaths = {m_tree.MakeDir("top")};
    CSearchWorker worker(core);
    ASSERT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
    ASSERT_TRUE(reporter.WaitHeld());
    // The run is still held in its first status text, so this call cannot race with its end.
    EXPECT_EQ(worker.Start(), CSearchWorker::StartResult::Busy);
    worker.Stop();
    ASSERT_TRUE(reporter.WaitUnlocked());
    // WaitUnlocked can return while the thread is still inside UnlockControls; joining first makes
    // sure the next Start meets no running thread.
    worker.Join();
    EXPECT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
    // This run is held at its first text as well, and needs Stop to get past it.
    worker.Stop();
    worker.Join();
}

TEST_F(MatchFixture, DestroyingTheWorkerStopsAndJoinsTheRun) {
    HoldingReporter reporter;
    CSearchCore core(reporter);
    core.m_saSearchPaths = {m_tree.MakeDir("top")};
    {
        // The inner scope ends the worker while its run is held, with no Stop or Join from the
        // test. A destructor that only joined would wait forever. The reporter and core are
        // declared outside because the thread uses them until it is joined.
        CSearchWorker worker(core);
        ASSERT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
        ASSERT_TRUE(reporter.WaitHeld());
    }
    EXPECT_EQ(g_bSearchActive.load(), 0);
    EXPECT_EQ(reporter.Calls().back().kind, Kind::Unlock);
}

// Throws at the first status text without recording it; the other calls are recorded as usual.
class ThrowingReporter : public RecordingReporter {
public:
    void SetStatusText(const std::string&) override { throw std::runtime_error("no room"); }
};

// An exception leaving a thread's function would end the whole program through std::terminate, so
// getting past Join already shows that the worker caught it.
TEST_F(MatchFixture, AFailureInTheRunStaysInTheWorkerAndTheControlsComeBack) {
    ThrowingReporter reporter;
    CSearchCore core(reporter);
    m_tree.WriteFile("top/a", "x");
    core.m_saSearchPaths = {(m_tree / "top")};
    CSearchWorker worker(core);
    ASSERT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
    worker.Join();
    EXPECT_EQ(reporter.Calls().back().kind, Kind::Unlock);
    EXPECT_EQ(g_bSearchActive.load(), 0);
}

} // namespace
