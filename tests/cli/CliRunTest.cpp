// The command line's run, in this process, with a seam where a row is reported: an allocation
// that fails in the middle of the search makes the run say why and end with status 1, after
// writing what it had found.
#include "CliRun.h"
#include "FailAt.h"
#include "TerminalReporter.h"

#include "../search/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class FailingTerminalReporter : public CTerminalReporter {
public:
    explicit FailingTerminalReporter(int failAt) : m_failAt(failAt) {}
    void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {
        m_failAt.Tick();
    }

private:
    FailAt m_failAt;
};

std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

struct FailedRunCase {
    const char* name;
    int failAt; // the row whose report fails; 0: none
    int status;
    std::string lastError;
    std::size_t lines; // of standard output
};

class CliFailedRun : public ::testing::TestWithParam<FailedRunCase> {};

TEST_P(CliFailedRun, SaysWhyAndExitsWithOne) {
    const FailedRunCase& c = GetParam();
    TempDir tree;
    for (int i = 1; i <= 3; ++i) {
        tree.WriteFile("t/o" + std::to_string(i), std::string(i, 'x'));
        tree.WriteFile("t/d" + std::to_string(i), std::string(i, 'x'));
    }
    CCliOptions options;
    options.format = RecordFormat::Tsv;
    options.paths = {(tree / "t")};
    FailingTerminalReporter reporter(c.failAt);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(RunCli(options, reporter, out, err), c.status);
    const std::string written = Contents(out), said = Contents(err);
    std::fclose(out);
    std::fclose(err);
    // The records kept so far include the one whose row could not be reported.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), c.lines) << written;
    EXPECT_EQ(said, c.lastError);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliFailedRun,
    ::testing::Values(
        FailedRunCase{"Finished", 0, 0,
                      "Duplicate Files: 3, Wasted Space: 6.00 bytes, Unaccessable: 0, Total "
                      "Files: 6, Total Directories: 0\n",
                      3},
        FailedRunCase{"OutOfMemoryAtTheFirstRow", 1, 1,
                      "corvena-cli: The search stopped: not enough memory.\n", 1},
        FailedRunCase{"OutOfMemoryAtTheThirdRow", 3, 1,
                      "corvena-cli: The search stopped: not enough memory.\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The terminal's progress line: the status text as it is, and how far matching has read
// after it while that is told; a cleared one leaves the status text alone.
TEST(TerminalProgressLine, AddsTheBytesReadWhileTheyAreTold) {
    CTerminalReporter reporter;
    reporter.SetStatusText(" Searching For Duplicates: 7 of 9");
    EXPECT_EQ(reporter.ProgressLine(), "Searching For Duplicates: 7 of 9");
    reporter.SetReadProgress("1.20 GB of 3.40 GB read, about 40 s left");
    EXPECT_EQ(reporter.ProgressLine(),
              "Searching For Duplicates: 7 of 9 - 1.20 GB of 3.40 GB read, about 40 s left");
    reporter.SetReadProgress("");
    EXPECT_EQ(reporter.ProgressLine(), "Searching For Duplicates: 7 of 9");
}

} // namespace
