/*
 * Runs the built program through RunCli and compares its exit status, standard output and standard
 * error with what scripts may rely on: refusals, the tsv, json and text formats, the interrupt,
 * progress on a terminal, and mount points. Each test fills its own TempDir and searches folders
 * below its root, not the root itself, because RunCli keeps its .out and .err files there and they
 * would be counted as searched files. Where the order of two equal files is up to the file system,
 * the tests accept either order or check only what both have in common.
 */
#include "CliProcess.h"

#include "../search/ScratchMount.h"
#include "FileStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// One refused command line. The message needs to be only a part of standard error, so a case can
// leave out the tree's path, which differs from run to run.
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
    // Only an "@" at the start of an argument is replaced, so "@/a" becomes the tree's path
    // followed by "/a". An option's file therefore has to be an argument of its own, as in
    // "--from", "@/a/sub/x"; in "--from=@/a" the "@" would stay.
    for (const std::string& a : GetParam().args)
        args.push_back(a.rfind("@", 0) == 0 ? tree.Path() + a.substr(1) : a);
    const Outcome o = RunCli(tree, args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().message), std::string::npos) << o.err;
    // The summary begins with these words, so their absence shows that the run ended before a
    // search was reported.
    EXPECT_EQ(o.err.find("Duplicate Files"), std::string::npos);
    // What the user typed is escaped: the message's lines are its own.
    EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
}

// Some cases sit right at a limit. "--min-size=2k" against 2047 is refused only if k means 1024,
// since 2048 is above 2047 and 2000 is not. "--f" could be --fast, --format or --from.
// FromAFileOfText reads a file that holds just "1", hence one field found where four are expected.
// The cases with an escape or a newline expect the escaped spelling in the message, and the test
// body also checks that no raw escape byte gets through.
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
        ErrorCase{"UnknownFormat", {"--format=xml", "@/a"}, "unknown format 'xml'"},
        ErrorCase{"FormatWithoutValue", {"@/a", "--format"}, "option '--format' needs a value"},
        ErrorCase{"AmbiguousAbbreviation", {"--f", "@/a"}, "option '--f' is ambiguous"},
        ErrorCase{"BadSize", {"--min-size", "1.5M", "@/a"}, "invalid size '1.5M' for --min-size"},
        ErrorCase{"MinimumAboveMaximum",
                  {"--min-size=2k", "--max-size=2047", "@/a"},
                  "--min-size is above --max-size"},
        ErrorCase{"SizeWithAnEscape",
                  {"--min-size=\x1b[31m", "@/a"},
                  "invalid size '\\x1b[31m' for --min-size"},
        ErrorCase{"PatternWithANewline",
                  {"--exclude=a\nb/", "@/a"},
                  "--exclude='a\\nb/': a pattern matches one name"},
        ErrorCase{"UnknownOptionWithAnEscape",
                  {"--\x1b]0;x\x07", "@/a"},
                  "unknown option '--\\x1b]0;x\\x07'"},
        ErrorCase{"FileIsNoFolder", {"@/a/sub/x"}, "/a/sub/x: cannot be searched: Not a directory"},
        ErrorCase{"FromWithAFolder",
                  {"--from", "@/a/sub/x", "@/a"},
                  "--from reads results instead of searching: no FOLDER, --fast"},
        ErrorCase{"FromWithAFilter",
                  {"--min-size=1", "--from", "@/a/sub/x"},
                  "--from reads results instead of searching"},
        ErrorCase{"FromWithAFolderReport",
                  {"--report=folders", "--from", "@/a/sub/x"},
                  "--report=folders needs the folders a search walks"},
        ErrorCase{"FromWithoutAFile", {"--from="}, "--from needs a file, or - for standard input"},
        ErrorCase{"FromAFileOfText",
                  {"--from", "@/a/sub/x"},
                  "/a/sub/x: line 1: expected four fields separated by tabs (checksum, size, "
                  "original, duplicate), found 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths are compared byte for byte: another case, or a longer name, is another folder.
TEST(Cli, NamesThatOnlyLookAlikeAreSearchedTogether) {
    // A comparison that ignored case would refuse Photos as the same folder, and one that matched
    // prefixes without regard to the slash would refuse photosabc as lying inside photos.
    TempDir tree;
    tree.WriteFile("photos/x", "same bytes");
    tree.WriteFile("Photos/x", "same bytes");
    tree.WriteFile("photosabc/x", "same bytes");
    const Outcome o =
        RunCli(tree, {"--format=tsv", (tree / "photos"), (tree / "Photos"), (tree / "photosabc")});
    ASSERT_EQ(o.status, 0) << o.err;
    // Three equal files make two records, and both name the file from the first folder given as
    // the original. The size is 10 because "same bytes" has ten characters.
    EXPECT_EQ(o.out, "579BA4C7\t10\t" + (tree / "photos/x") + "\t" + (tree / "Photos/x") + "\n" +
                         "579BA4C7\t10\t" + (tree / "photos/x") + "\t" + (tree / "photosabc/x") +
                         "\n");
}

// The window's translations never reach the command line: scripts read what it writes.
TEST(Cli, WritesEnglishInAGermanOrFrenchLocale) {
    TempDir tree;
    tree.WriteFile("a/x", "same bytes");
    tree.WriteFile("b/x", "same bytes");
    const std::pair<const char*, const char*> locales[] = {{"LANGUAGE", "de"},
                                                           {"LC_ALL", "fr_FR.UTF-8"},
                                                           {"LC_MESSAGES", "de_DE.UTF-8"},
                                                           {"LANG", "fr_FR.UTF-8"}};
    for (const auto& [name, value] : locales) {
        SCOPED_TRACE(name);
        // The child inherits this process's environment, so setting the variable here is enough to
        // reach the program.
        ASSERT_EQ(setenv(name, value, 1), 0);
        const Outcome o = RunCli(tree, {"--format=tsv", (tree / "a"), (tree / "b")});
        // Removed before the assertions, because a failing ASSERT leaves the test at once and the
        // variable would then stay set for later tests.
        unsetenv(name);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, "579BA4C7\t10\t" + (tree / "a/x") + "\t" + (tree / "b/x") + "\n");
        // rfind with position 0 matches only at the start of the line, so this is a prefix test
        // and the counts that follow are left open.
        EXPECT_EQ(LastLine(o.err).rfind("Duplicate Files: 1, Wasted Space: 10.00 bytes,", 0), 0u)
            << o.err;
    }
}

TEST(Cli, HelpAndVersion) {
    TempDir tree;
    const Outcome version = RunCli(tree, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "corvena-cli 2.0.0.0\n");
    const Outcome help = RunCli(tree, {"--help"});
    EXPECT_EQ(help.status, 0);
    // The parts are looked up one at a time, so the help can be reworded around them, and a
    // failure names the part that is gone.
    for (const char* part : {"--fast", "--include-empty", "--format=", "--exclude=", "--min-size=",
                             "--max-size=", "--null", "csv", "\"groups\"", "\"summary\"", "\\udcHH",
                             "\\xHH", "130", "--report=", "\"pairs\"", "--from=FILE",
                             "\"duplicate_file\"", "changed since the search"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// The json identity of a file as a search of it now records it.
std::string IdentityJson(const std::string& path) {
    // lstat describes a symbolic link itself and not its target. The times must still be those the
    // search saw, so nothing may write to, rename or chmod the file between the run and this call;
    // reading it changes neither of the two times. If lstat fails, the zeroed struct gives an
    // identity of zeros beside the reported failure.
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return "{\"device\": " + std::to_string(st.st_dev) +
           ", \"inode\": " + std::to_string(st.st_ino) +
           ", \"size\": " + std::to_string(st.st_size) +
           ", \"mtime_ns\": " + std::to_string(Nanoseconds(st.st_mtim)) +
           ", \"ctime_ns\": " + std::to_string(Nanoseconds(st.st_ctim)) + "}";
}

// The head of a search of one folder with no options, its time masked.
std::string HeadJson(const std::string& root) {
    // The root is inserted without escaping, so it must be a path that json can hold as it is. The
    // "T" has to match what WithSearchTimeMasked puts in. The max_size is 2^63 - 1, the largest
    // signed 64-bit number.
    return "{\n\"format\": \"twinlook-results\", \"version\": 1, \"program\": \"corvena " +
           std::string(TWINLOOK_VERSION) + "\",\n\"searched_at\": \"T\",\n\"search_paths\": [\"" +
           root +
           "\"],\n\"options\": {\"fast\": false, \"include_empty\": false, \"exclude\": [], " +
           "\"min_size\": 0, \"max_size\": 9223372036854775807},\n";
}

// The search's time, which the test cannot know, as "T"; it must be a moment in UTC.
std::string WithSearchTimeMasked(const std::string& json) {
    // A time in another form, with an offset instead of Z or with fractions of a second, does not
    // match and stays in the text, so the comparison with HeadJson's "T" then fails.
    static const std::regex time("\"searched_at\": \"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\"");
    return std::regex_replace(json, time, "\"searched_at\": \"T\"",
                              std::regex_constants::format_first_only);
}

// Names with a tab, a newline, a backslash and a byte that is not UTF-8, found as duplicates.
class CliFormats : public ::testing::Test {
protected:
    // The second name is n, a newline, l, a backslash and the byte 0xFF. The two equal files and
    // the empty one give the three files the summaries count, and sub is the one directory, as the
    // searched folder is not counted itself.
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
    // The empty file is counted apart and is no duplicate: only the pair adds to the wasted space,
    // one copy of ten bytes.
    EXPECT_EQ(LastLine(o.err), "Duplicate Files: 1, Wasted Space: 10.00 bytes, Empty Files: 1, "
                               "Unaccessable: 0, Total Files: 3, Total Directories: 1");
    // Standard error is no terminal here: no progress line, nothing to erase.
    EXPECT_EQ(o.err.find_first_of("\r\033"), std::string::npos) << o.err;
}

TEST_F(CliFormats, JsonCarriesEveryByteEscaped) {
    const Outcome o = RunCli(m_tree, {"--format=json", (m_tree / "t")});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string a = "\"" + (m_tree / "t") + "/a\\tb\"";
    const std::string n = "\"" + (m_tree / "t") + "/sub/n\\nl\\\\\\udcff\"";
    // Keyed by the quoted, escaped name, so that the lambda below can look up the identity with
    // the same string it writes out.
    const std::map<std::string, std::string> identities = {
        {a, IdentityJson(m_tree / "t/a\tb")}, {n, IdentityJson(m_tree / "t/sub/n\nl\\\xff")}};
    // Builds the whole document for one order of the pair, so the two allowed outputs differ only
    // in which name and identity stand where. The empty file has no record without
    // --include-empty, yet total_files is still 3.
    auto object = [&](const std::string& original, const std::string& duplicate) {
        return HeadJson(m_tree / "t") + "\"records\": [\n{\"crc\": \"579BA4C7\", \"size\": 10, " +
               "\"original\": " + original + ", \"duplicate\": " + duplicate +
               ", \"duplicate_file\": " + identities.at(duplicate) +
               ", \"original_file\": " + identities.at(original) +
               "}\n],\n\"groups\": [\n{\"crc\": \"579BA4C7\", \"size\": 10, \"original\": " +
               original + ", \"duplicates\": [" + duplicate +
               "]}\n],\n\"summary\": {\"duplicate_files\": 1, \"wasted_bytes\": 10, "
               "\"unaccessible\": 0, \"total_files\": 3, \"total_directories\": 1}\n}\n";
    };
    const std::string out = WithSearchTimeMasked(o.out);
    EXPECT_TRUE(out == object(a, n) || out == object(n, a)) << o.out;
}

TEST_F(CliFormats, TextIsOneLinePerRecordAndJsonOfNothingHasEmptyLists) {
    const Outcome text = RunCli(m_tree, {"--include-empty", (m_tree / "t")});
    ASSERT_EQ(text.status, 0) << text.err;
    // Only the first line is compared in full, since the order of the pair on the second is not
    // fixed.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "00000000  0  No Original (Empty File)  =>  " + (m_tree / "t") + "/empty");
    // Two lines for two records also shows that the newline inside a file name was escaped;
    // written raw, it would make three.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 2);

    // The folder u lies beside t, so the files from SetUp are not part of this search and its one
    // file has nothing to match.
    m_tree.WriteFile("u/only", "x");
    const Outcome json = RunCli(m_tree, {"--format=json", (m_tree / "u")});
    EXPECT_EQ(WithSearchTimeMasked(json.out),
              HeadJson(m_tree / "u") +
                  "\"records\": [],\n\"groups\": [],\n\"summary\": {\"duplicate_files\": 0, "
                  "\"wasted_bytes\": 0, \"unaccessible\": 0, \"total_files\": 1, "
                  "\"total_directories\": 0}\n}\n");
    EXPECT_EQ(LastLine(json.err), "Duplicate Files: 0, Wasted Space: 0.00 bytes, "
                                  "Unaccessable: 0, Total Files: 1, Total Directories: 0");
}

// Two equal sparse files of 8 GiB each: the byte comparison reads them for seconds, so the
// interrupt lands in the middle of it.
TEST(Cli, CtrlCStopsTheSearchAndPrintsTheSummarySoFar) {
    TempDir tree;
    for (const char* name : {"big/a", "big/b"}) {
        const std::string path = tree.WriteFile(name, "");
        // Growing an empty file leaves a hole that takes up no data blocks and reads as zeros, so
        // both files are equal over their full 8 << 30 = 8589934592 bytes and the comparison
        // cannot stop early at a difference.
        ASSERT_EQ(::truncate(path.c_str(), 8ll << 30), 0);
    }
    const auto started = std::chrono::steady_clock::now();
    const Outcome o = RunCli(tree, {(tree / "big")}, {.interrupt = true});
    const auto took = std::chrono::steady_clock::now() - started;
    // 130 is 128 + 2, the number of SIGINT. The program has to exit with it by itself: had the
    // signal killed it, RunCli would report -1.
    EXPECT_EQ(o.status, 130);
    EXPECT_EQ(o.out, "");
    // Both files were counted when the folder was walked, but the pair was not yet confirmed, so
    // it is neither a duplicate nor a record.
    EXPECT_EQ(LastLine(o.err), "Duplicate Files: 0, Wasted Space: 0.00 bytes, Unaccessable: 0, "
                               "Total Files: 2, Total Directories: 0");
    // The bound covers RunCli's own wait of up to about ten seconds for the signal handler as well
    // as the search.
    EXPECT_LT(took, std::chrono::seconds(60));
}

// On a terminal the progress line is redrawn in place and erased before the summary; while
// matching it tells the bytes read of the two files.
TEST(Cli, ProgressOnATerminalIsErasedAtTheEnd) {
    if (const std::string why = NoTerminal(); !why.empty())
        GTEST_SKIP() << why;
    TempDir tree;
    for (const char* name : {"big/a", "big/b"}) {
        const std::string path = tree.WriteFile(name, "");
        ASSERT_EQ(::truncate(path.c_str(), 8ll << 30), 0);
    }
    const Outcome o = RunCli(tree, {(tree / "big")}, {.interrupt = true, .terminal = true});
    EXPECT_EQ(o.status, 130);
    // The carriage return goes back to the start of the line, and \033[K clears what is left of a
    // longer text drawn before. The total is two files of 8 GiB, shown as 16.00 GB because the
    // unit is 1024 based.
    const std::string progress =
        "\rSearching For Duplicates: 1 of 2 - 0.00 bytes of 16.00 GB read\033[K";
    // The search for the summary below starts after this match, which proves the order: progress
    // first, then the erased line and the summary in its place.
    const std::size_t shown = o.err.find(progress);
    ASSERT_NE(shown, std::string::npos) << o.err;
    // The terminal turns each line end into CR LF.
    EXPECT_NE(o.err.find("\r\033[KDuplicate Files: 0, Wasted Space: 0.00 bytes, Unaccessable: 0, "
                         "Total Files: 2, Total Directories: 0\r\n",
                         shown + progress.size()),
              std::string::npos)
        << o.err;
}

// A folder that cannot be read would give a run that finds nothing: refused, saying why.
// --quiet: the records and nothing on standard error, not even an action's result line; an
// error is still told.
TEST(Cli, QuietLeavesStandardErrorToErrors) {
    TempDir tree;
    tree.WriteFile("q/a", "same bytes");
    tree.WriteFile("q/b", "same bytes");
    const Outcome listed = RunCli(tree, {"-q", "--format=tsv", (tree / "q")});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.err, "");
    // One record, in the order the folder lists its two files.
    EXPECT_TRUE(listed.out.starts_with("579BA4C7\t10\t" + tree.Path())) << listed.out;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 1) << listed.out;
    // What would be deleted is the run's output and goes to standard output even when quiet. With
    // --dry-run the files stay in place.
    const Outcome dryRun = RunCli(tree, {"--quiet", "--delete", "--dry-run", (tree / "q")});
    EXPECT_EQ(dryRun.status, 0);
    EXPECT_EQ(dryRun.err, "");
    EXPECT_NE(dryRun.out.find("would delete"), std::string::npos) << dryRun.out;
    const Outcome missing = RunCli(tree, {"-q", (tree / "gone")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Path Does Not Exist"), std::string::npos) << missing.err;
}

// -x: a copy on a tmpfs mounted below the folder is not found, and the mount point is named.
TEST(Cli, OneFileSystemPassesOverAMountPointAndSaysSo) {
    TempDir tree;
    tree.WriteFile("top/a", "same bytes");
    const std::string mnt = tree.MakeDir("top/mnt");
    // Mounted before b is written, so that b lands on the tmpfs; a file written earlier would lie
    // hidden under the mount. Being declared after the tree, the mount is also destroyed before
    // it.
    const ScratchMount mount(ScratchMount::Kind::Tmpfs, mnt, "");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    tree.WriteFile("top/mnt/b", "same bytes");
    const Outcome staying = RunCli(tree, {"-x", "--format=tsv", (tree / "top")});
    EXPECT_EQ(staying.status, 0) << staying.err;
    // With b passed over, a is the only file left and has no match.
    EXPECT_EQ(staying.out, "");
    EXPECT_NE(staying.err.find("corvena-cli: " + mnt + ": passed over: on another file system\n"),
              std::string::npos)
        << staying.err;
    // The same tree without -x gives one record, which shows that the copy was there to be found
    // and that the option alone kept it out.
    const Outcome crossing = RunCli(tree, {"--format=tsv", (tree / "top")});
    EXPECT_EQ(std::count(crossing.out.begin(), crossing.out.end(), '\n'), 1) << crossing.out;
    EXPECT_EQ(crossing.err.find("passed over"), std::string::npos) << crossing.err;
}

TEST(Cli, FolderThatCannotBeOpenedIsRefused) {
    TempDir tree;
    tree.WriteFile("locked/a", "x");
    // Closed only after the file inside has been written. RunCli's output files are in the tree's
    // root, which stays writable.
    ASSERT_EQ(::chmod((tree / "locked").c_str(), 0), 0);
    // Root's capabilities override the mode bits, so without dropping them the folder would open
    // and the test would fail when run as root.
    const Outcome o = RunCli(tree, {(tree / "locked")}, {.withoutCapabilities = true});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "corvena-cli: " + (tree / "locked") + ": cannot be searched: Permission denied\n");
}

} // namespace
