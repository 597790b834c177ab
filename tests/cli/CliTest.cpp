#include "../search/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Outcome {
    int status = -1; // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True once the process has a handler for SIGINT (bit 2 of SigCgt), so a Ctrl-C sent now is
// the program's to handle.
bool CatchesInterrupt(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0;
    return false;
}

// Runs corvena-cli with its output in files of the tree; with interrupt set, sends SIGINT once
// the program catches it and has had a moment to get into the search.
Outcome RunCli(const TempDir& tree, const std::vector<std::string>& args, bool interrupt = false) {
    const std::string out = (tree / ".out"), err = (tree / ".err");
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(CORVENA_CLI)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CORVENA_CLI, argv.data());
        _exit(127);
    }
    if (interrupt) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!CatchesInterrupt(pid) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, SIGINT);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadAll(out);
    outcome.err = ReadAll(err);
    return outcome;
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> args; // "@" stands for the tree's root
    std::string message;
};

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, GoToStandardErrorWithStatusTwoAndNothingSearched) {
    TempDir tree;
    tree.WriteFile("a/sub/x", "1");
    tree.WriteFile("A/y", "2");
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args)
        args.push_back(a.rfind("@", 0) == 0 ? tree.Path() + a.substr(1) : a);
    const Outcome o = RunCli(tree, args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().message), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("Duplicate Files"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliErrors,
    ::testing::Values(
        ErrorCase{"MissingPath", {"@/nothing"}, "Path Does Not Exist Or Is Not Accessable!"},
        ErrorCase{"EmptyPath", {""}, "Path Does Not Exist Or Is Not Accessable!"},
        ErrorCase{"LaterPathInsideEarlier",
                  {"@/a", "@/a/sub"},
                  "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
                  "Already Added Path Is...\n"},
        ErrorCase{"EarlierPathInsideLater", {"@/a/sub", "@/a"}, "Already Added Path Is..."},
        ErrorCase{"SamePathWithTrailingSlash", {"@/a", "@/a/"}, "Already Added Path Is..."},
        ErrorCase{"NoPath", {"--fast"}, "no PATH given"},
        ErrorCase{"UnknownOption", {"--quick", "@/a"}, "unknown option '--quick'"},
        ErrorCase{"UnknownFormat", {"--format=csv", "@/a"}, "unknown format 'csv'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths are compared byte for byte: another case, or a longer name, is another folder.
TEST(Cli, NamesThatOnlyLookAlikeAreSearchedTogether) {
    TempDir tree;
    tree.WriteFile("photos/x", "same bytes");
    tree.WriteFile("Photos/x", "same bytes");
    tree.WriteFile("photosabc/x", "same bytes");
    const Outcome o =
        RunCli(tree, {"--format=tsv", (tree / "photos"), (tree / "Photos"), (tree / "photosabc")});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "579BA4C7\t10\t" + (tree / "photos/x") + "\t" + (tree / "Photos/x") + "\n" +
                         "579BA4C7\t10\t" + (tree / "photos/x") + "\t" + (tree / "photosabc/x") +
                         "\n");
}

TEST(Cli, HelpAndVersion) {
    TempDir tree;
    const Outcome version = RunCli(tree, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "corvena-cli 2.0.0.0\n");
    const Outcome help = RunCli(tree, {"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--fast", "--include-empty", "--format=", "\\udcHH", "\\xHH", "130"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// Names with a tab, a newline, a backslash and a byte that is not UTF-8, found as duplicates.
class CliFormats : public ::testing::Test {
protected:
    void SetUp() override {
        m_tree.WriteFile("t/a\tb", "same bytes");
        m_tree.WriteFile("t/sub/n\nl\\\xff", "same bytes");
        m_tree.WriteFile("t/empty", "");
    }
    TempDir m_tree;
};

TEST_F(CliFormats, TsvCarriesEveryByteEscaped) {
    const Outcome o = RunCli(m_tree, {"--format=tsv", "--include-empty", (m_tree / "t")});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string root = (m_tree / "t");
    // Which of the two equal files comes first is the file system's order; both are allowed.
    const std::string oneWay = "00000000\t0\t\t" + root + "/empty\n" + "579BA4C7\t10\t" + root +
                               "/a\\tb\t" + root + "/sub/n\\nl\\\\\\xff\n";
    const std::string otherWay = "00000000\t0\t\t" + root + "/empty\n" + "579BA4C7\t10\t" + root +
                                 "/sub/n\\nl\\\\\\xff\t" + root + "/a\\tb\n";
    EXPECT_TRUE(o.out == oneWay || o.out == otherWay) << o.out;
    EXPECT_EQ(LastLine(o.err), "Duplicate Files: 1, Wasted Space: 10.00 bytes, Empty Files: 1, "
                               "Unaccessable: 0, Total Files: 3, Total Directories: 1");
}

TEST_F(CliFormats, JsonCarriesEveryByteEscaped) {
    const Outcome o = RunCli(m_tree, {"--format=json", (m_tree / "t")});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string a = "\"" + (m_tree / "t") + "/a\\tb\"";
    const std::string n = "\"" + (m_tree / "t") + "/sub/n\\nl\\\\\\udcff\"";
    const std::string oneWay = "[\n{\"crc\": \"579BA4C7\", \"size\": 10, \"original\": " + a +
                               ", \"duplicate\": " + n + "}\n]\n";
    const std::string otherWay = "[\n{\"crc\": \"579BA4C7\", \"size\": 10, \"original\": " + n +
                                 ", \"duplicate\": " + a + "}\n]\n";
    EXPECT_TRUE(o.out == oneWay || o.out == otherWay) << o.out;
}

TEST_F(CliFormats, TextIsOneLinePerRecordAndJsonOfNothingIsAnEmptyList) {
    const Outcome text = RunCli(m_tree, {"--include-empty", (m_tree / "t")});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "00000000  0  No Original (Empty File)  =>  " + (m_tree / "t") + "/empty");
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 2);

    m_tree.WriteFile("u/only", "x");
    const Outcome json = RunCli(m_tree, {"--format=json", (m_tree / "u")});
    EXPECT_EQ(json.out, "[]\n");
    EXPECT_EQ(LastLine(json.err), "Duplicate Files: 0, Wasted Space: 0.00 bytes, "
                                  "Unaccessable: 0, Total Files: 1, Total Directories: 0");
}

// Two equal sparse files of 8 GiB each: the byte comparison reads them for seconds, so the
// interrupt lands in the middle of it.
TEST(Cli, CtrlCStopsTheSearchAndPrintsTheSummarySoFar) {
    TempDir tree;
    for (const char* name : {"big/a", "big/b"}) {
        const std::string path = tree.WriteFile(name, "");
        ASSERT_EQ(::truncate(path.c_str(), 8ll << 30), 0);
    }
    const auto started = std::chrono::steady_clock::now();
    const Outcome o = RunCli(tree, {(tree / "big")}, true);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(o.status, 130);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(LastLine(o.err), "Duplicate Files: 0, Wasted Space: 0.00 bytes, Unaccessable: 0, "
                               "Total Files: 2, Total Directories: 0");
    EXPECT_LT(took, std::chrono::seconds(60));
}

} // namespace
