// A run that cannot go on says so: a failure thrown in the middle of a search or a Delete All
// reaches the reporter as RunFailed, with one sentence naming the cause, right before the
// controls come back; what was reported before it stays.
#include "FailAt.h"
#include "MatchFixture.h"
#include "RecordLists.h"
#include "SearchWorker.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

using Kind = RecordingReporter::Kind;

// Throws at the n-th result row or removed row, as the window's reporter would when the copy
// of a row cannot be allocated.
class FailingReporter : public RecordingReporter {
public:
    explicit FailingReporter(FailAt failAt) : m_failAt(failAt) {}
    void AddResultRow(int k, const std::string& crc, const std::string& size,
                      const std::string& original, const std::string& duplicate) override {
        m_failAt.Tick();
        RecordingReporter::AddResultRow(k, crc, size, original, duplicate);
    }
    void RemoveResultRow(int k) override {
        m_failAt.Tick();
        RecordingReporter::RemoveResultRow(k);
    }

private:
    FailAt m_failAt;
};

struct FailureCase {
    const char* name;
    int failAt;
    FailAt::Thrower thrower;
    const char* searchText;
    const char* deleteText;
};

class RunFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        g_bStopRequested = 0;
        // Three pairs, each its own size, so each gives one record.
        for (int i = 1; i <= 3; ++i) {
            m_tree.WriteFile("top/o" + std::to_string(i), std::string(i, 'x'));
            m_tree.WriteFile("top/d" + std::to_string(i), std::string(i, 'x'));
        }
    }
    // The calls after the last row: the failure, then the unlock, and no summary or result
    // line in between.
    static void ExpectFailedEnd(const RecordingReporter& reporter, const std::string& text) {
        const auto calls = reporter.Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back().kind, Kind::Unlock);
        EXPECT_EQ(calls[calls.size() - 2].kind, Kind::Failed);
        EXPECT_EQ(calls[calls.size() - 2].text, text);
        for (const auto& call : calls) {
            if (call.kind != Kind::Status)
                continue;
            EXPECT_EQ(call.text.find("Deleted:"), std::string::npos) << call.text;
            EXPECT_EQ(call.text.find("Duplicate Files:"), std::string::npos) << call.text;
        }
    }
    TempDir m_tree;
};

TEST_P(RunFailure, SearchSaysWhyAndKeepsTheRowsFoundSoFar) {
    const FailureCase& c = GetParam();
    FailingReporter reporter{FailAt(c.failAt, c.thrower)};
    CSearchCore core(reporter);
    core.m_saSearchPaths = {(m_tree / "top")};
    CSearchWorker worker(core);
    ASSERT_EQ(worker.Start(), CSearchWorker::StartResult::Started);
    worker.Join();
    ExpectFailedEnd(reporter, c.searchText);
    EXPECT_EQ(reporter.Rows().size(), static_cast<std::size_t>(c.failAt - 1));
    EXPECT_EQ(g_bSearchActive.load(), 0);
    EXPECT_FALSE(worker.IsRunning());
}

TEST_P(RunFailure, DeleteAllSaysWhyAndDeletesNothingAfter) {
    const FailureCase& c = GetParam();
    RecordingReporter found;
    CSearchCore core(found);
    core.m_saSearchPaths = {(m_tree / "top")};
    g_bSearchActive.store(1);
    core.RunSearch();
    g_bSearchActive.store(0);
    ASSERT_EQ(core.RecordCount(), 3u);

    FailingReporter reporter{FailAt(c.failAt, c.thrower)};
    CSearchCore deleting(reporter);
    for (int k = 0; k < 3; ++k) {
        const CRecordView r = RecordOf(core, k);
        deleting.AppendRecord(r.crc, r.size, r.original, r.duplicate, r.identity);
    }
    deleting.DeleteAll({0, 1, 2});
    ExpectFailedEnd(reporter, c.deleteText);
    // The failing row's file went just before its row was to leave the list; none after it.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::filesystem::exists(RecordOf(core, k).duplicate), k >= c.failAt) << k;
    for (const std::string& original : ListOf(core, RecordList::Originals))
        EXPECT_TRUE(std::filesystem::exists(original)) << original;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunFailure,
    ::testing::Values(FailureCase{"OutOfMemoryAtTheSecondRow", 2, &FailAt::BadAlloc,
                                  "The search stopped: not enough memory.",
                                  "Deleting stopped: not enough memory."},
                      FailureCase{"OutOfMemoryAtTheFirstRow", 1, &FailAt::BadAlloc,
                                  "The search stopped: not enough memory.",
                                  "Deleting stopped: not enough memory."},
                      FailureCase{"NoThread", 3,
                                  [] {
                                      throw std::system_error(std::make_error_code(
                                          std::errc::resource_unavailable_try_again));
                                  },
                                  "The search stopped: a thread could not be started.",
                                  "Deleting stopped: a thread could not be started."},
                      FailureCase{"OtherError", 2, [] { throw std::runtime_error("disk on fire"); },
                                  "The search stopped: an unexpected error (disk on fire).",
                                  "Deleting stopped: an unexpected error (disk on fire)."},
                      FailureCase{"NotAnException", 2, [] { throw 42; },
                                  "The search stopped: an unexpected error.",
                                  "Deleting stopped: an unexpected error."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
