// What corvena-cli writes, read back as a program would read it: csv through an RFC 4180
// reader, json through Qt's parser, NUL-ended paths as xargs -0 reads them; and output that
// cannot be written.
#include "CliProcess.h"
#include "ReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One original and two duplicates whose names hold what each format must escape or quote,
// another pair, and an empty file.
class CliOutput : public ::testing::Test {
protected:
    // Makes three copies of 11 bytes, two of 6 and one empty file, so a search finds three
    // duplicates, or four records with --include-empty. The third name packs in a newline, a
    // carriage return, a backslash, the byte 0xff, which is never valid in UTF-8, and a valid
    // two-byte character. Names and lengths are repeated in Sizes(), so the two must change
    // together.
    void SetUp() override {
        m_tree.WriteFile("t/1", "content one");
        m_tree.WriteFile("t/sub/q,\"x\"", "content one");
        m_tree.WriteFile("t/sub/n\nl\r\\\xff \xc3\xa4", "content one");
        m_tree.WriteFile("t/2", "second");
        m_tree.WriteFile("t/sub/2 copy", "second");
        m_tree.WriteFile("t/empty", "");
        m_root = (m_tree / "t");
    }
    // Every name but the empty file's, with its size.
    std::map<std::string, std::int64_t> Sizes() const {
        return {{m_root + "/1", 11},
                {m_root + "/sub/q,\"x\"", 11},
                {m_root + "/sub/n\nl\r\\\xff \xc3\xa4", 11},
                {m_root + "/2", 6},
                {m_root + "/sub/2 copy", 6}};
    }
    // Being a set, this compares which names appeared, not how often or in what order.
    std::set<std::string> AllNames() const {
        std::set<std::string> names;
        for (const auto& [name, size] : Sizes())
            names.insert(name);
        return names;
    }
    TempDir m_tree;
    std::string m_root;
};

TEST_F(CliOutput, CsvReadsBackByteForByte) {
    const Outcome o = RunCli(m_tree, {"--format", "csv", "--include-empty", m_root});
    ASSERT_EQ(o.status, 0) << o.err;
    const Rows rows = ReadCsv(o.out);
    // The header, the empty file and three duplicates: two for the 11-byte content and one for the
    // 6-byte content.
    ASSERT_EQ(rows.size(), 5u) << o.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"crc", "size", "original", "duplicate"}));
    // The empty file comes before the other records and has no original, so that field is empty.
    // The loop below starts at row 2 to pass over it and the header.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"00000000", "0", "", m_root + "/empty"}));
    std::set<std::string> names;
    std::set<std::string> originals;
    for (std::size_t r = 2; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 4u);
        // Quoting is already undone by ReadCsv; Unescape then turns the backslash escapes back
        // into the bytes on disk. Which copy counts as the original is not assumed, only that both
        // names have the expected size.
        const std::string original = Unescape(rows[r][2]), duplicate = Unescape(rows[r][3]);
        // Sizes() returns a fresh map, so looking up a name it lacks yields 0. A name read back
        // wrongly therefore shows up as a size mismatch too.
        EXPECT_EQ(rows[r][1], std::to_string(Sizes()[original]));
        EXPECT_EQ(rows[r][1], std::to_string(Sizes()[duplicate]));
        originals.insert(original);
        names.insert(original);
        names.insert(duplicate);
    }
    EXPECT_EQ(names, AllNames());
    EXPECT_EQ(originals.size(), 2u);
    // The name that is not UTF-8 keeps its escapes after unquoting; the others are as they are.
    EXPECT_NE(o.out.find("\\\\\\xff \xc3\xa4"), std::string::npos) << o.out;
}

TEST_F(CliOutput, JsonIsOneObjectWithRecordsGroupsAndSummary) {
    const Outcome o = RunCli(m_tree, {"--format=json", "--include-empty", m_root});
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject json = ReadJson(o.out);
    // QJsonObject::keys() returns the keys sorted, so this list is alphabetical and says nothing
    // of the order in which they are written.
    EXPECT_EQ(json.keys(), (QStringList{"format", "groups", "options", "program", "records",
                                        "search_paths", "searched_at", "summary", "version"}));

    const QJsonArray records = json["records"].toArray();
    // The empty file's record comes first and the three duplicates follow. Its original is null
    // here, where csv leaves the field empty.
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[0].toObject()["original"].isNull());
    EXPECT_EQ(Bytes(records[0].toObject()["duplicate"].toString()), m_root + "/empty");
    EXPECT_EQ(records[0].toObject()["crc"].toString(), "00000000");
    EXPECT_EQ(records[0].toObject()["size"].toInteger(), 0);

    // The groups hold the other records, by original, in the order first found.
    const QJsonArray groups = json["groups"].toArray();
    std::vector<std::pair<std::string, std::string>> fromRecords, fromGroups;
    std::vector<std::string> firstFound;
    for (int r = 1; r < records.size(); ++r) {
        const QJsonObject rec = records[r].toObject();
        const std::string original = Bytes(rec["original"].toString());
        fromRecords.emplace_back(original, Bytes(rec["duplicate"].toString()));
        // A vector with a search, not a set, because the order in which originals first appear is
        // what the groups are checked against.
        if (std::find(firstFound.begin(), firstFound.end(), original) == firstFound.end())
            firstFound.push_back(original);
    }
    ASSERT_EQ(groups.size(), 2);
    std::set<std::string> names;
    for (int g = 0; g < groups.size(); ++g) {
        const QJsonObject group = groups[g].toObject();
        const std::string original = Bytes(group["original"].toString());
        EXPECT_EQ(original, firstFound[g]);
        names.insert(original);
        for (const QJsonValue d : group["duplicates"].toArray()) {
            fromGroups.emplace_back(original, Bytes(d.toString()));
            names.insert(Bytes(d.toString()));
        }
        EXPECT_EQ(group["size"].toInteger(), Sizes()[original]);
        EXPECT_EQ(group["crc"].toString().size(), 8);
    }
    // Records of different groups may be interleaved, while groups list theirs together. Sorting
    // both lists compares the pairs alone.
    std::sort(fromRecords.begin(), fromRecords.end());
    std::sort(fromGroups.begin(), fromGroups.end());
    EXPECT_EQ(fromGroups, fromRecords);
    EXPECT_EQ(names, AllNames());

    const QJsonObject summary = json["summary"].toObject();
    EXPECT_EQ(summary.keys(), (QStringList{"duplicate_files", "empty_files", "total_directories",
                                           "total_files", "unaccessible", "wasted_bytes"}));
    EXPECT_EQ(summary["duplicate_files"].toInteger(), 3);
    // Only duplicates count as wasted, not the original of each group: 28 bytes in all.
    EXPECT_EQ(summary["wasted_bytes"].toInteger(), 11 + 11 + 6);
    EXPECT_EQ(summary["empty_files"].toInteger(), 1);
    EXPECT_EQ(summary["unaccessible"].toInteger(), 0);
    // The empty file is included in the six. The single directory is sub; the searched folder
    // itself is not counted.
    EXPECT_EQ(summary["total_files"].toInteger(), 6);
    EXPECT_EQ(summary["total_directories"].toInteger(), 1);
}

TEST_F(CliOutput, NullWritesEachDuplicateAndANulOnly) {
    for (const char* option : {"-0", "--null", "--format=null"}) {
        const Outcome o = RunCli(m_tree, {option, m_root});
        ASSERT_EQ(o.status, 0) << o.err;
        std::vector<std::string> paths;
        // Each turn takes the bytes up to the next NUL and goes on just after it, so the loop ends
        // only if the last byte written is a NUL. Names are compared unescaped, and the one with a
        // newline must arrive whole.
        for (std::size_t start = 0; start < o.out.size();) {
            const std::size_t end = o.out.find('\0', start);
            ASSERT_NE(end, std::string::npos) << "the last path has no NUL";
            paths.push_back(o.out.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(paths.size(), 3u) << option;
        const std::set<std::string> all = AllNames();
        for (const std::string& path : paths)
            EXPECT_TRUE(all.count(path)) << path;
        // The summary goes to standard error, which keeps standard output free of anything but
        // paths. rfind with position 0 tests for a prefix.
        EXPECT_EQ(LastLine(o.err).rfind("Duplicate Files: 3,", 0), 0u) << o.err;
    }
}

// A run stopped by Ctrl-C still ends its json object.
TEST(CliJson, StoppedRunIsStillOneObject) {
    if (const std::string why = NoTerminal(); !why.empty())
        GTEST_SKIP() << why;
    TempDir tree;
    tree.WriteFile("big/0", "small");
    tree.WriteFile("big/1", "small");
    for (const char* name : {"big/a", "big/b"}) {
        const std::string path = tree.WriteFile(name, "");
        // truncate extends each file to 8 GiB without writing data, so the tree is quick to make,
        // yet the equal sizes give the search a long comparison to be interrupted in. The ll
        // suffix matters: 8 << 30 does not fit a 32-bit int.
        ASSERT_EQ(::truncate(path.c_str(), 8ll << 30), 0);
    }
    const Outcome o =
        RunCli(tree, {"--format=json", (tree / "big")}, {.interrupt = true, .terminal = true});
    // 130 is the usual status for a run ended by Ctrl-C: 128 plus 2, the number of SIGINT.
    EXPECT_EQ(o.status, 130);
    const QJsonObject json = ReadJson(o.out);
    EXPECT_EQ(json["summary"].toObject()["total_files"].toInteger(), 4);
    // How many duplicates are found before the stop depends on timing, so the two counts are
    // compared only with each other.
    EXPECT_EQ(json["records"].toArray().size(),
              json["summary"].toObject()["duplicate_files"].toInteger());
}

struct WriteErrorCase {
    const char* name;
    std::vector<std::string> args; // "@" is the folder searched
    Launch::Stdout out;
    std::string message;
};

class CliWriteErrors : public ::testing::TestWithParam<WriteErrorCase> {};

TEST_P(CliWriteErrors, AreAnErrorWithStatusOne) {
    TempDir tree;
    tree.WriteFile("t/a", "same");
    tree.WriteFile("t/b", "same");
    std::vector<std::string> args = GetParam().args;
    // The table is built before any tree exists, so "@" is replaced here. Only an argument that is
    // exactly "@" is changed; the --help rows have none.
    std::replace(args.begin(), args.end(), std::string("@"), (tree / "t"));
    const Outcome o = RunCli(tree, args, {.out = GetParam().out});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(LastLine(o.err), "corvena-cli: " + GetParam().message) << o.err;
    // A failed write must not be followed by the summary, which would make the run look complete.
    EXPECT_EQ(o.err.find("Duplicate Files"), std::string::npos) << o.err;
}

// A closed output gives two messages: a search says that standard output is closed, while --help
// reports the system's error text. Both rows are needed to hold the two paths.
INSTANTIATE_TEST_SUITE_P(
    Table, CliWriteErrors,
    ::testing::Values(
        WriteErrorCase{
            "FullDisk", {"@"}, Launch::Stdout::Full, "write error: No space left on device"},
        WriteErrorCase{"FullDiskJson",
                       {"--format=json", "@"},
                       Launch::Stdout::Full,
                       "write error: No space left on device"},
        WriteErrorCase{"FullDiskFolders",
                       {"--report=folders", "@"},
                       Launch::Stdout::Full,
                       "write error: No space left on device"},
        WriteErrorCase{"FullDiskHelp",
                       {"--help"},
                       Launch::Stdout::Full,
                       "write error: No space left on device"},
        WriteErrorCase{
            "Closed", {"@"}, Launch::Stdout::Closed, "write error: standard output is closed"},
        WriteErrorCase{
            "ClosedHelp", {"--help"}, Launch::Stdout::Closed, "write error: Bad file descriptor"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
