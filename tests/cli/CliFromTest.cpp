// corvena-cli --from: results saved by one run, listed or acted on by a later one.
#include "CliProcess.h"

#include "../search/TempDir.h"
#include "TrashHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <sys/stat.h>

namespace {

class CliFrom : public ::testing::Test {
protected:
    // Two pairs o/x and d/x of 100 bytes, and an empty file d/e; o is searched first.
    void SetUp() override {
        TrashHome();
        for (const char* name : {"a", "b"}) {
            m_tree.WriteFile(std::string("o/") + name, std::string(100, name[0]));
            m_tree.WriteFile(std::string("d/") + name, std::string(100, name[0]));
        }
        m_tree.WriteFile("d/e", "");
    }
    // The search's results in the format, saved as the file `name` in the tree.
    Outcome Save(const std::string& format, const std::string& name) {
        const Outcome o =
            RunCli(m_tree, {"--format=" + format, "--include-empty", m_tree / "o", m_tree / "d"});
        EXPECT_EQ(o.status, 0) << o.err;
        m_tree.WriteFile(name, o.out);
        return o;
    }
    bool Exists(const std::string& relative) {
        struct stat st {};
        return ::lstat((m_tree / relative).c_str(), &st) == 0;
    }

    TempDir m_tree;
};

TEST_F(CliFrom, ListsSavedResultsAsTheSearchDid) {
    const Outcome json = Save("json", "saved.json");
    const Outcome tsv = Save("tsv", "saved.tsv");
    const Outcome text = RunCli(m_tree, {"--include-empty", m_tree / "o", m_tree / "d"});

    const Outcome again = RunCli(m_tree, {"--from=" + (m_tree / "saved.json"), "--format=json"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, json.out);
    EXPECT_EQ(LastLine(again.err), LastLine(json.err));

    Launch fromStdin;
    fromStdin.input = m_tree / "saved.json";
    const Outcome piped = RunCli(m_tree, {"--from", "-"}, fromStdin);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, text.out);
    EXPECT_EQ(LastLine(piped.err), LastLine(text.err));

    const Outcome fromTsv = RunCli(m_tree, {"--from", m_tree / "saved.tsv", "--format=tsv"});
    EXPECT_EQ(fromTsv.status, 0) << fromTsv.err;
    EXPECT_EQ(fromTsv.out, tsv.out);
}

// The original of d/a is written again after the search: that record is refused, the others
// are done, in the file's order.
TEST_F(CliFrom, ActsOnSavedResultsExceptWhereAFileChanged) {
    Save("json", "saved.json");
    const Outcome listed = RunCli(m_tree, {"--from=" + (m_tree / "saved.json"), "--format=tsv"});
    std::string expected;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);)
        expected +=
            line + (line.ends_with("/d/a") ? "\tfailed: changed since the search\n" : "\tdone\n");
    m_tree.WriteFile("o/a", std::string(100, 'a'));
    const Outcome o =
        RunCli(m_tree, {"--from=" + (m_tree / "saved.json"), "--delete", "--format=tsv"});
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(o.out, expected);
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 3) << o.out;
    EXPECT_TRUE(Exists("d/a"));
    EXPECT_FALSE(Exists("d/b"));
    EXPECT_FALSE(Exists("d/e"));
    EXPECT_TRUE(Exists("o/a") && Exists("o/b"));
}

// Files whose saved results cannot be acted on: exit status 2, the reason, nothing touched.
TEST_F(CliFrom, RefusesToActWithoutIdentitiesOrOnAFileCutShort) {
    Save("tsv", "saved.tsv");
    Save("csv", "saved.csv");
    const Outcome json = Save("json", "saved.json");
    m_tree.WriteFile("cut.json", json.out.substr(0, json.out.size() / 2));
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"saved.tsv", "saved.tsv: these results do not say which files the search found"},
        {"saved.csv", "saved.csv: these results do not say which files the search found"},
        {"cut.json", "cut.json: line "},
        {"none.json", "none.json: cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunCli(m_tree, {"--trash", "--from", m_tree / c.file});
        EXPECT_EQ(o.status, 2) << c.file;
        EXPECT_EQ(o.out, "") << c.file;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_TRUE(Exists("d/a") && Exists("d/b") && Exists("d/e")) << c.file;
    }
    const Outcome cut = RunCli(m_tree, {"--delete", "--from", m_tree / "cut.json"});
    EXPECT_NE(cut.err.find("the file ends too soon (cut short?)"), std::string::npos) << cut.err;
    EXPECT_NE(cut.err.find("(nothing was acted on)"), std::string::npos) << cut.err;
}

} // namespace
