// corvena-cli's actions on the records it found, run as a user would run them.
#include "CliProcess.h"

#include "../search/ScratchMount.h"
#include "../search/TempDir.h"
#include "PlantAtOpen.h"
#include "TrashHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Splits the output into lines and sorts them, so the tests do not depend on the order in which
// records are handled. Expected lists must therefore be written in sorted order.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

class CliActions : public ::testing::Test {
protected:
    // Two pairs o/x and d/x of 100 bytes, and an empty file d/e; o is searched first.
    void SetUp() override {
        TrashHome(); // the child inherits the trash
        for (const char* name : {"a", "b"}) {
            // Each file is filled with its own letter, so a and b have the same size but different
            // content and form two pairs, not one group of four.
            m_tree.WriteFile(std::string("o/") + name, std::string(100, name[0]));
            m_tree.WriteFile(std::string("d/") + name, std::string(100, name[0]));
        }
        m_tree.WriteFile("d/e", "");
    }
    // Puts the two folders after the options, o ahead of d, which makes the files in d the
    // duplicates that an action touches.
    std::vector<std::string> Args(std::vector<std::string> options) {
        options.push_back(m_tree / "o");
        options.push_back(m_tree / "d");
        return options;
    }
    // lstat looks at the name itself and does not follow a symbolic link, so equal numbers for two
    // names mean a hard link. If the name is missing the test fails and 0 is returned.
    ino_t Inode(const std::string& relative) {
        struct stat st {};
        EXPECT_EQ(::lstat((m_tree / relative).c_str(), &st), 0) << relative;
        return st.st_ino;
    }
    // Uses lstat as well: a symbolic link counts as existing even when its target is gone.
    bool Exists(const std::string& relative) {
        struct stat st {};
        return ::lstat((m_tree / relative).c_str(), &st) == 0;
    }
    std::string Tsv(const char* crc, const char* name, const char* result) {
        return std::string(crc) + "\t100\t" + (m_tree / "o/") + name + "\t" + (m_tree / "d/") +
               name + "\t" + result;
    }

    TempDir m_tree;
};

TEST_F(CliActions, TrashInTsvTakesTheEmptyFileToo) {
    const Outcome o = RunCli(m_tree, Args({"--trash", "--include-empty", "--format=tsv"}));
    EXPECT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 3u) << o.out;
    // The empty file has no original, so that column is empty; its checksum of zeros sorts it
    // ahead of the two pairs.
    EXPECT_EQ(lines[0], "00000000\t0\t\t" + (m_tree / "d/e") + "\tdone");
    // The order of these two follows their checksums, so only the result column is checked.
    for (const std::string& line : {lines[1], lines[2]})
        EXPECT_TRUE(line.ends_with("\tdone")) << line;
    // Three are the two copies and the empty file. No wasted bytes remain, since both 100-byte
    // copies were moved.
    EXPECT_EQ(LastLine(o.err),
              "Duplicates Moved To Trash: 3, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
    for (const char* name : {"a", "b"}) {
        EXPECT_FALSE(Exists(std::string("d/") + name));
        EXPECT_TRUE(Exists(std::string("o/") + name));
        EXPECT_EQ(TrashedContent(m_tree / (std::string("d/") + name)), std::string(100, name[0]));
    }
    EXPECT_EQ(TrashedContent(m_tree / "d/e"), "");
}

// Unlike the trash, linking leaves an empty file where it is. Passing over it is not a failure:
// the exit status stays 0 and the file is not counted as linked.
TEST_F(CliActions, LinkInTextPassesOverTheEmptyFile) {
    const Outcome o = RunCli(m_tree, Args({"--link", "--include-empty"}));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Lines(o.out), (std::vector<std::string>{
                                "linked: " + (m_tree / "d/a"), "linked: " + (m_tree / "d/b"),
                                "passed over (empty file): " + (m_tree / "d/e")}));
    EXPECT_EQ(LastLine(o.err),
              "Duplicates Linked: 2, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
    // After linking, both names lead to one inode, which equal content alone would not show.
    EXPECT_EQ(Inode("d/a"), Inode("o/a"));
    EXPECT_EQ(Inode("d/b"), Inode("o/b"));
    EXPECT_TRUE(Exists("d/e"));
}

TEST_F(CliActions, DryRunInJsonChangesNothing) {
    const Outcome o = RunCli(m_tree, Args({"--delete", "--dry-run", "--format=json"}));
    EXPECT_EQ(o.status, 0) << o.err;
    // Four line ends: one after the opening bracket, one after each of the two records and one
    // after the closing bracket.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 4) << o.out;
    EXPECT_TRUE(o.out.starts_with("[\n{\"crc\": ")) << o.out;
    EXPECT_NE(o.out.find(", \"duplicate\": \"" + (m_tree / "d/a") +
                         "\", \"action\": \"delete\", \"result\": \"would be done\", "
                         "\"reason\": null}"),
              std::string::npos)
        << o.out;
    EXPECT_TRUE(o.out.ends_with("}\n]\n")) << o.out;
    // The summary counts what a real run would have done: two deleted and nothing left wasted,
    // behind the "Dry Run:" prefix.
    EXPECT_EQ(LastLine(o.err), "Dry Run: Duplicates Deleted: 2, Wasted Space: 0.00 bytes, "
                               "Unaccessable Files: 0");
    EXPECT_TRUE(Exists("d/a") && Exists("d/b"));
    // Different inodes show that the copy was not replaced by a link either.
    EXPECT_NE(Inode("d/a"), Inode("o/a"));
}

// The duplicates' folder may not be written: every action fails on every record, exit 1, and
// nothing changes. Root's capabilities are dropped for the run, so the folder's mode holds.
TEST_F(CliActions, AFolderNotWritableFailsEveryAction) {
    // Mode 0555 still lets the search list and read the files, so both pairs are found; what fails
    // is changing the folder's entries.
    ASSERT_EQ(::chmod((m_tree / "d").c_str(), 0555), 0);
    Launch withoutCapabilities;
    withoutCapabilities.withoutCapabilities = true;
    struct Case {
        const char* option;
        const char* resultLine;
    };
    // 200 bytes stay wasted because both 100-byte copies remain, and each failed record adds one
    // to the last count.
    const Case cases[] = {
        {"--trash", "Duplicates Moved To Trash: 0, Wasted Space: 200.00 bytes, "
                    "Unaccessable Files: 2"},
        {"--link", "Duplicates Linked: 0, Wasted Space: 200.00 bytes, Unaccessable Files: 2"},
        {"--clone", "Duplicates Cloned: 0, Wasted Space: 200.00 bytes, Unaccessable Files: 2"},
        {"--delete", "Duplicates Deleted: 0, Wasted Space: 200.00 bytes, Unaccessable Files: 2"},
    };
    // The four actions can share one tree, since each is expected to leave it as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const Outcome o = RunCli(m_tree, Args({c.option, "--format=tsv"}), withoutCapabilities);
        // Status 127 means the run could not start without its capabilities. With them root could
        // write to the folder anyway, so the test is skipped, not failed.
        if (o.status == 127)
            GTEST_SKIP() << "setpriv cannot drop capabilities here";
        EXPECT_EQ(o.status, 1) << o.err;
        const std::vector<std::string> lines = Lines(o.out);
        ASSERT_EQ(lines.size(), 2u) << o.out;
        for (const std::string& line : lines)
            EXPECT_TRUE(line.ends_with("\tfailed: Permission denied")) << line;
        EXPECT_EQ(LastLine(o.err), c.resultLine);
        EXPECT_TRUE(Exists("d/a") && Exists("d/b"));
        EXPECT_NE(Inode("d/a"), Inode("o/a"));
    }
    // A dry run tells so beforehand.
    const Outcome dry = RunCli(m_tree, Args({"--link", "--dry-run"}), withoutCapabilities);
    // A dry run that foresees a failure exits with 1, as the real run does.
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(Lines(dry.out),
              (std::vector<std::string>{"would fail (Permission denied): " + (m_tree / "d/a"),
                                        "would fail (Permission denied): " + (m_tree / "d/b")}));
}

// A folder on a duplicate's path swapped for a link to a folder outside the search, at the
// moment the re-check opens it once the search is over (its summary is out): the trash refuses
// that duplicate, and the file the path now leads to is left alone.
TEST_F(CliActions, TrashRefusesAFolderSwappedAfterTheCheck) {
    // A third pair, whose copy lies one folder deeper so that its parent can be swapped. The file
    // outside has the same name but other content, and is not searched.
    m_tree.WriteFile("o/s", std::string(100, 's'));
    m_tree.WriteFile("d/sub/s", std::string(100, 's'));
    m_tree.WriteFile("outside/s", "unrelated");
    const std::string err = m_tree / ".err";
    // Takes the path whose opening is watched, the condition that must hold at that moment, and
    // the change to make then.
    PlantAtOpen swap(
        m_tree / "d/sub",
        [&] {
            // The search opens d/sub too. Waiting until .err holds text keeps the swap from
            // happening then, when the search would simply not find the pair.
            struct stat st {};
            return ::stat(err.c_str(), &st) == 0 && st.st_size > 0;
        },
        [&] {
            // The rename must come first to free the name for the link. It also keeps the real
            // duplicate, so the end of the test can check that it was not touched.
            std::filesystem::rename(m_tree / "d/sub", m_tree / "d/sub.old");
            std::filesystem::create_directory_symlink(m_tree / "outside", m_tree / "d/sub");
        });
    if (!swap.Error().empty())
        GTEST_SKIP() << swap.Error();
    const Outcome o = RunCli(m_tree, Args({"--trash"}));
    // Had the swap not taken place, the results below would say nothing about the refusal.
    ASSERT_TRUE(swap.Planted());
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(Lines(o.out), (std::vector<std::string>{
                                "failed (changed since the search): " + (m_tree / "d/sub/s"),
                                "trashed: " + (m_tree / "d/a"), "trashed: " + (m_tree / "d/b")}));
    // The refused copy accounts for the 100 bytes still wasted and for the one failure; the other
    // two pairs are trashed as usual.
    EXPECT_EQ(LastLine(o.err),
              "Duplicates Moved To Trash: 2, Wasted Space: 100.00 bytes, Unaccessable Files: 1");
    // The file behind the link must keep its content and have no trash entry, and the real
    // duplicate must still be in the renamed folder.
    std::ifstream unrelated(m_tree / "outside/s");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unrelated), {}), "unrelated");
    EXPECT_EQ(TrashedContent(m_tree / "outside/s"), "<none>");
    EXPECT_TRUE(Exists("d/sub.old/s"));
}

TEST_F(CliActions, DryRunTellsOfALinkAcrossFileSystems) {
    const std::string mnt = m_tree.MakeDir("mnt");
    const ScratchMount mount(ScratchMount::Kind::Tmpfs, mnt, "");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    // Written after the mount, as a file written before would lie hidden beneath it. A hard link
    // cannot join two file systems, so this pair cannot be linked.
    m_tree.WriteFile("mnt/a", std::string(100, 'a'));
    // The folders are given here without Args, to leave d out: the only pair is then o/a and its
    // copy on the mount.
    const Outcome o = RunCli(m_tree, {"--link", "--dry-run", "--format=tsv", m_tree / "o", mnt});
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(o.out, "AF707A64\t100\t" + (m_tree / "o/a") + "\t" + mnt +
                         "/a\twould fail: on another file system\n");
    EXPECT_EQ(LastLine(o.err), "Dry Run: Duplicates Linked: 0, Wasted Space: 100.00 bytes, "
                               "Unaccessable Files: 1");
}

// Arguments that must be refused, and a part of the message expected on standard error.
struct BadOptions {
    std::vector<std::string> args;
    std::string message;
};

TEST(CliActionOptions, AtMostOneActionAndDryRunNeedsOne) {
    TempDir tree;
    const BadOptions cases[] = {
        {{"--trash", "--link"}, "at most one of --trash, --link, --clone and --delete"},
        {{"--delete", "--clone"}, "at most one of"},
        {{"--dry-run"}, "--dry-run needs one of"},
    };
    // Two equal files, so that an action carried out in spite of the refusal would have something
    // to act on.
    tree.WriteFile("x", "1");
    tree.WriteFile("y", "1");
    for (const BadOptions& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(tree.Path());
        const Outcome o = RunCli(tree, args);
        // Status 2 stands for arguments that were refused, apart from the 1 of a run whose actions
        // failed.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_TRUE(std::filesystem::exists(tree / "y"));
    }
}

} // namespace
