// corvena-cli choosing which copy of each group stays (--keep, --keep-below) and never touching
// protected folders (--protect), in every format.
#include "CliProcess.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

class CliKeep : public ::testing::Test {
protected:
    // One file in three copies, o/a (the original: o is searched first), d/a and n/a, with n/a
    // the newest and o/a the oldest; and one pair o/b, d/b.
    void SetUp() override {
        for (const char* folder : {"o", "d", "n"})
            m_tree.WriteFile(std::string(folder) + "/a", std::string(100, 'a'));
        m_tree.WriteFile("o/b", std::string(50, 'b'));
        m_tree.WriteFile("d/b", std::string(50, 'b'));
        SetModified("o/a", 1000);
        SetModified("d/a", 2000);
        SetModified("n/a", 3000);
    }
    void SetModified(const char* relative, time_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (m_tree / relative).c_str(), times, 0), 0);
    }
    std::vector<std::string> Args(std::vector<std::string> options) {
        for (const char* folder : {"o", "d", "n"})
            options.push_back(m_tree / folder);
        return options;
    }
    ino_t Inode(const char* relative) {
        struct stat st {};
        EXPECT_EQ(::lstat((m_tree / relative).c_str(), &st), 0) << relative;
        return st.st_ino;
    }
    std::string P(const char* relative) { return m_tree / relative; }

    TempDir m_tree;
};

// --keep=newest links every other copy to n/a, the original o/a included (and last, so that
// d/a's act still finds o/a as the search saw it); each format names the kept copy.
TEST_F(CliKeep, NewestIsKeptAndNamedInEveryFormat) {
    struct Case {
        const char* format;
        std::vector<std::string> lines; // the listing of the group of a, in order
    };
    const Case cases[] = {
        {"--format=text",
         {"linked: " + P("d/a") + " (kept: " + P("n/a") + ")",
          "linked: " + P("o/a") + " (kept: " + P("n/a") + ")"}},
        {"--format=tsv",
         {"AF707A64\t100\t" + P("n/a") + "\t" + P("d/a") + "\tdone",
          "AF707A64\t100\t" + P("n/a") + "\t" + P("o/a") + "\tdone"}},
        {"--format=csv",
         {"crc,size,original,duplicate,result\r",
          "AF707A64,100," + P("n/a") + "," + P("d/a") + ",done\r",
          "AF707A64,100," + P("n/a") + "," + P("o/a") + ",done\r"}},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCli(m_tree, Args({"--link", "--keep=newest", c.format}));
        EXPECT_EQ(o.status, 0) << c.format << o.err;
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            at = o.out.find(line + "\n", at);
            ASSERT_NE(at, std::string::npos) << c.format << ": " << line << "\n" << o.out;
        }
        EXPECT_EQ(Inode("o/a"), Inode("n/a")) << c.format;
        EXPECT_EQ(Inode("d/a"), Inode("n/a")) << c.format;
        // A group with one duplicate keeps its original under the rule of its own (o/b is
        // older than d/b only by the order they were written: the rule still picks one).
        EXPECT_EQ(Inode("o/b"), Inode("d/b")) << c.format;
        for (const char* folder : {"o", "d", "n"})
            std::filesystem::remove_all(m_tree / folder);
        SetUp();
    }
}

TEST_F(CliKeep, JsonNamesTheKeeperOfEveryGroupAndEveryAct) {
    const Outcome listed =
        RunCli(m_tree, Args({"--keep=oldest", "--keep-below=" + P("d"), "--format=json"}));
    ASSERT_EQ(listed.status, 0) << listed.err;
    const QJsonArray groups =
        QJsonDocument::fromJson(QByteArray::fromStdString(listed.out))["groups"].toArray();
    ASSERT_EQ(groups.size(), 2);
    // Below d, where both groups have a copy, the oldest there is d's own.
    for (const QJsonValue& group : groups)
        EXPECT_EQ(group["keep"].toString().toStdString(),
                  P("d/") + group["original"].toString().toStdString().back());

    const Outcome acted =
        RunCli(m_tree, Args({"--delete", "--dry-run", "--keep=oldest", "--format=json"}));
    ASSERT_EQ(acted.status, 0) << acted.err;
    const QJsonArray acts = QJsonDocument::fromJson(QByteArray::fromStdString(acted.out)).array();
    ASSERT_EQ(acts.size(), 3) << acted.out;
    for (const QJsonValue& value : acts) {
        const QJsonObject act = value.toObject();
        EXPECT_EQ(act["keep"], act["original"]);
        EXPECT_EQ(act["keep"].toString().toStdString().substr(0, P("o").size()), P("o"));
        EXPECT_EQ(act["result"].toString(), "would be done");
    }
}

// Without an action, -0 writes what an action would free: every copy but the keeper.
TEST_F(CliKeep, NullWritesTheCopiesEachGroupWouldFree) {
    const Outcome o = RunCli(m_tree, Args({"-0", "--keep-below=" + P("n") + "/"}));
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string a = P("o/a") + '\0' + P("d/a") + '\0';
    const std::string b = P("d/b") + '\0';
    EXPECT_TRUE(o.out == a + b || o.out == b + a) << o.out;
}

// Protected copies are kept first; where a group has two, the rule keeps one (the first found)
// and the other is refused as failed in every format: nothing below them changes.
TEST_F(CliKeep, ProtectedCopiesFailAsProtectedInEveryFormat) {
    struct Case {
        const char* format;
        std::string refusal;
    };
    const Case cases[] = {
        {"--format=text", "failed (protected): " + P("d/a") + " (kept: " + P("o/a") + ")"},
        {"--format=tsv", "AF707A64\t100\t" + P("o/a") + "\t" + P("d/a") + "\tfailed: protected"},
        {"--format=csv", "AF707A64,100," + P("o/a") + "," + P("d/a") + ",failed: protected\r"},
        {"--format=json", "\"result\": \"failed\", \"reason\": \"protected\""},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCli(
            m_tree, Args({"--trash", "--protect=" + P("o"), "--protect=" + P("d"), c.format}));
        EXPECT_EQ(o.status, 1) << c.format << o.err;
        EXPECT_NE(o.out.find(c.refusal), std::string::npos) << c.format << "\n" << o.out;
        EXPECT_TRUE(std::filesystem::exists(m_tree / "o/a")) << c.format;
        EXPECT_TRUE(std::filesystem::exists(m_tree / "d/a")) << c.format;
        EXPECT_TRUE(std::filesystem::exists(m_tree / "o/b")) << c.format;
        EXPECT_TRUE(std::filesystem::exists(m_tree / "d/b")) << c.format;
    }
}

// A folder that is missing or not a folder stops the run before the search: a misspelt one
// would protect nothing.
TEST_F(CliKeep, FoldersThatAreNoFoldersAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"--protect=" + P("missing"), P("missing") + ": --protect needs a folder that exists"},
        {"--keep-below=" + P("o/a"), P("o/a") + ": --keep-below needs a folder that exists"},
        {"--protect=", "--protect needs a folder"},
        {"--keep=youngest",
         "unknown rule 'youngest' for --keep (first, oldest, newest, shortest or longest)"},
    };
    for (const auto& [option, message] : cases) {
        const Outcome o = RunCli(m_tree, Args({"--delete", option}));
        EXPECT_EQ(o.status, 2) << option;
        EXPECT_NE(o.err.find("corvena-cli: " + message), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << option;
        EXPECT_TRUE(std::filesystem::exists(m_tree / "d/a"));
    }
}

} // namespace

namespace {

// Saved results keep and protect as the search's own results do: the same acts in the same
// order; then, kept by the saved times, newest n/a stays and the older copies go.
TEST_F(CliKeep, SavedResultsKeepAndProtectAsTheSearchDid) {
    const Outcome saved = RunCli(m_tree, Args({"--format=json"}));
    ASSERT_EQ(saved.status, 0) << saved.err;
    m_tree.WriteFile("saved.json", saved.out);
    const std::vector<std::string> options = {"--delete", "--dry-run", "--keep=newest",
                                              "--protect=" + P("d")};
    const Outcome searched = RunCli(m_tree, Args(options));
    std::vector<std::string> fromSaved = options;
    fromSaved.push_back("--from=" + P("saved.json"));
    const Outcome read = RunCli(m_tree, fromSaved);
    EXPECT_EQ(read.status, searched.status) << read.err;
    EXPECT_EQ(read.out, searched.out);
    EXPECT_NE(read.out.find(P("d/a")), std::string::npos) << read.out;

    const Outcome o = RunCli(m_tree, {"--from=" + P("saved.json"), "--delete", "--keep=newest"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("deleted: " + P("o/a") + " (kept: " + P("n/a") + ")\n"), std::string::npos)
        << o.out;
    for (const char* gone : {"o/a", "d/a"})
        EXPECT_FALSE(std::filesystem::exists(m_tree / gone)) << gone;
    EXPECT_TRUE(std::filesystem::exists(m_tree / "n/a"));
}

} // namespace
