// --report=folders in every format, read back as people and programs read it, and the
// combinations it refuses.
#include "CliProcess.h"
#include "ReadBack.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Two photos and their copies in a folder whose name holds what each format escapes or
// quotes; each search path also holds a file of its own. The originals' search path comes
// first, so the copies are the duplicates.
class CliFolderReport : public ::testing::Test {
protected:
    // The copies waste 100 + 200 = 300 bytes. The 7 bytes of c/own bring c to 307 in 3 files, so c
    // itself is not a full copy, while the folder below it is.
    void SetUp() override {
        const std::string p1 = std::string(100, '1'), p2 = std::string(200, '2');
        m_tree.WriteFile("o/Pictures/2019/p1", p1);
        m_tree.WriteFile("o/Pictures/2019/p2", p2);
        m_tree.WriteFile("o/Pictures/own", "own 5");
        m_tree.WriteFile(kCopies + "/p1", p1);
        m_tree.WriteFile(kCopies + "/p2", p2);
        m_tree.WriteFile("c/own", "its own");
    }
    Outcome Report(const std::string& format) {
        return RunCli(m_tree,
                      {"--report=folders", "--format=" + format, m_tree / "o", m_tree / "c"});
    }

    // The tab would break a TSV line, the comma and quotes need quoting in CSV, and byte FF is not
    // valid UTF-8, so no format can write this name as it stands.
    const std::string kCopies = "c/B\tk,\"up\"\xff";
    TempDir m_tree;
};

TEST_F(CliFolderReport, TextIsAlignedForPeople) {
    const Outcome o = Report("text");
    ASSERT_EQ(o.status, 0) << o.err;
    // In text a tab is written as \t and the byte FF as \xff, while the quotes stay as they are.
    const std::string c = m_tree / "c", copies = m_tree / "c/B\\tk,\"up\"\\xff";
    // Both folders waste 300 bytes, as a folder's sum includes what lies below it. The share is
    // rounded down: 300 of 307 is 97.7, written 97%. One pair is expected, the two folders that
    // hold the photos, although the folders above them share the same files.
    EXPECT_EQ(o.out, "Folders holding wasted space (2), the most first:\n"
                     "      WASTED  SHARE  DUPLICATES  FOLDER\n"
                     "300.00 bytes    97%           2  " +
                         c +
                         "\n"
                         "300.00 bytes   100%           2  " +
                         copies +
                         "\n"
                         "\n"
                         "Pairs of folders that copy each other (1, 1 of them full copies), "
                         "the most shared first:\n"
                         "      SHARED  FILES  COPY     FOLDER  <=>  OTHER FOLDER\n"
                         "300.00 bytes      2  full     " +
                         (m_tree / "o/Pictures/2019") + "  <=>  " + copies + "\n");
    // The run's summary still ends standard error.
    EXPECT_EQ(LastLine(o.err).rfind("Duplicate Files: 2, Wasted Space: 300.00 bytes", 0), 0u)
        << o.err;
}

TEST_F(CliFolderReport, TsvAndCsvHoldOneLinePerFolderOrPair) {
    const Outcome tsv = Report("tsv");
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const std::string c = m_tree / "c", pictures = m_tree / "o/Pictures/2019";
    // TSV has no header line; the columns are those the CSV header names below. A folder line
    // leaves the seven pair columns and other_path empty, and a pair line leaves out the three
    // about waste. The second number for c is 0 because its wasted files lie in the folder below,
    // not in c itself.
    EXPECT_EQ(tsv.out, "folder\t300\t0\t2\t307\t3\t\t\t\t\t\t\t\t" + c + "\t\n" +
                           "folder\t300\t300\t2\t300\t2\t\t\t\t\t\t\t\t" + c +
                           "/B\\tk,\"up\"\\xff\t\n" +
                           "pair\t\t\t\t300\t2\t300\t2\t300\t2\t300\t2\tyes\t" + pictures + "\t" +
                           c + "/B\\tk,\"up\"\\xff\n");

    const Outcome csv = Report("csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const Rows rows = ReadCsv(csv.out);
    // The header, two folders and one pair.
    ASSERT_EQ(rows.size(), 4u) << csv.out;
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"kind", "wasted_bytes", "own_wasted_bytes", "duplicates",
                                        "bytes", "files", "shared_bytes", "shared_files",
                                        "other_bytes", "other_files", "other_shared_bytes",
                                        "other_shared_files", "full_copy", "path", "other_path"}));
    // Columns that do not apply are left empty, not dropped, so a reader can rely on fixed
    // positions.
    for (const std::vector<std::string>& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());
    EXPECT_EQ(rows[1][0], "folder");
    // Column 13 is path and 14 is other_path. ReadCsv has undone the quoting; Unescape then turns
    // the backslash forms back into the bytes of the real name.
    EXPECT_EQ(Unescape(rows[2][13]), m_tree / kCopies);
    EXPECT_EQ(rows[3][0], "pair");
    EXPECT_EQ(rows[3][12], "yes");
    EXPECT_EQ(Unescape(rows[3][13]), pictures);
    EXPECT_EQ(Unescape(rows[3][14]), m_tree / kCopies);
}

TEST_F(CliFolderReport, JsonIsOneObjectWithFoldersPairsAndSummary) {
    const Outcome o = Report("json");
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject json = ReadJson(o.out);
    // QJsonObject gives its keys sorted, so this checks which keys there are, not the order they
    // were written in.
    EXPECT_EQ(json.keys(), (QStringList{"folders", "pairs", "summary"}));
    const QJsonArray folders = json["folders"].toArray();
    ASSERT_EQ(folders.size(), 2);
    // The folder with the copies comes second, after c, as in the other formats.
    const QJsonObject copies = folders[1].toObject();
    // Comparing bytes shows that the path, with its FF, can be recovered from the JSON string.
    EXPECT_EQ(Bytes(copies["path"].toString()), m_tree / kCopies);
    EXPECT_EQ(copies["wasted_bytes"].toInteger(), 300);
    EXPECT_EQ(copies["own_wasted_bytes"].toInteger(), 300);
    EXPECT_EQ(copies["duplicates"].toInteger(), 2);
    EXPECT_EQ(folders[0].toObject()["bytes"].toInteger(), 307);
    EXPECT_EQ(folders[0].toObject()["files"].toInteger(), 3);

    const QJsonArray pairs = json["pairs"].toArray();
    ASSERT_EQ(pairs.size(), 1);
    const QJsonObject pair = pairs[0].toObject();
    EXPECT_EQ(Bytes(pair["folder"].toString()), m_tree / "o/Pictures/2019");
    EXPECT_EQ(Bytes(pair["other_folder"].toString()), m_tree / kCopies);
    EXPECT_TRUE(pair["full_copy"].toBool());
    // In a full copy the shared part is the whole folder on both sides, so all four sizes agree,
    // and so do the four counts below.
    for (const char* key : {"shared_bytes", "bytes", "other_shared_bytes", "other_bytes"})
        EXPECT_EQ(pair[key].toInteger(), 300) << key;
    for (const char* key : {"shared_files", "files", "other_shared_files", "other_files"})
        EXPECT_EQ(pair[key].toInteger(), 2) << key;

    const QJsonObject summary = json["summary"].toObject();
    EXPECT_EQ(summary["folders"].toInteger(), 2);
    EXPECT_EQ(summary["pairs"].toInteger(), 1);
    EXPECT_EQ(summary["full_copies"].toInteger(), 1);
    EXPECT_EQ(summary["wasted_bytes"].toInteger(), 300);
    EXPECT_EQ(summary["duplicate_files"].toInteger(), 2);
    // Four photos, counting the copies, and the two files that have no copy.
    EXPECT_EQ(summary["total_files"].toInteger(), 6);
}

TEST_F(CliFolderReport, NothingWastedIsEmptyListsInEveryFormat) {
    // A tree of its own, because the fixture's always holds duplicates.
    TempDir tree;
    // The two files are equal in size but not in content, so size alone must not make them a pair.
    tree.WriteFile("t/a", "one");
    tree.WriteFile("t/b", "two");
    // Text keeps its headings, with columns only as wide as their titles; TSV, which has no
    // header, is empty; JSON keeps all its keys. The searched folder itself is not counted in
    // total_directories.
    const struct {
        const char* format;
        std::string out;
    } kCases[] = {
        {"text", "Folders holding wasted space (0), the most first:\n"
                 "WASTED  SHARE  DUPLICATES  FOLDER\n\n"
                 "Pairs of folders that copy each other (0, 0 of them full copies), the most "
                 "shared first:\n"
                 "SHARED  FILES  COPY     FOLDER  <=>  OTHER FOLDER\n"},
        {"tsv", ""},
        {"json", "{\n\"folders\": [],\n\"pairs\": [],\n\"summary\": {\"folders\": 0, \"pairs\": 0, "
                 "\"full_copies\": 0, \"wasted_bytes\": 0, \"duplicate_files\": 0, "
                 "\"total_files\": 2, \"total_directories\": 0}\n}\n"},
    };
    for (const auto& c : kCases) {
        const Outcome o =
            RunCli(tree, {"--report=folders", std::string("--format=") + c.format, tree / "t"});
        EXPECT_EQ(o.status, 0) << c.format << o.err;
        EXPECT_EQ(o.out, c.out) << c.format;
    }
}

TEST_F(CliFolderReport, RefusedWhereItCannotBeWritten) {
    // The cases cover short and long spellings, a value after "=" or as the next argument, and the
    // report given before or after the other option: none of these may change the message.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {{"--report=folders", "-0"},
         "corvena-cli: --report=folders lists folders, not files: it has no null form\n"},
        {{"--null", "--report", "folders"},
         "corvena-cli: --report=folders lists folders, not files: it has no null form\n"},
        {{"--report=folders", "--delete"},
         "corvena-cli: --report=folders cannot go with an action\n"},
        {{"--report=folders", "--keep=newest"},
         "corvena-cli: --report=folders cannot go with --keep, --keep-below or --protect\n"},
        {{"--protect=/", "--report=folders"},
         "corvena-cli: --report=folders cannot go with --keep, --keep-below or --protect\n"},
        {{"--report=dirs"}, "corvena-cli: unknown report 'dirs' (records or folders)\n"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = c.args;
        // A folder that exists is added, so the options alone are the reason for the refusal.
        args.push_back(m_tree / "o");
        const Outcome o = RunCli(m_tree, args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // Standard error is compared whole: one message and the hint, with nothing from a search.
        EXPECT_EQ(o.err, c.message + std::string("Try 'corvena-cli --help'.\n"));
        // Matters most for --delete: a refused run must not have removed the copy.
        EXPECT_TRUE(std::filesystem::exists(m_tree / (kCopies + "/p1")));
    }
    // --report=records is what is written without it.
    EXPECT_EQ(RunCli(m_tree, {"--report=records", "--format=tsv", m_tree / "o", m_tree / "c"}).out,
              RunCli(m_tree, {"--format=tsv", m_tree / "o", m_tree / "c"}).out);
}

} // namespace
