/*
 * Checks how paths and web addresses become URLs and reach the desktop, without opening anything.
 * A RecordingShell takes over as the current shell for as long as it lives, notes each URL in
 * m_opened and answers with m_result. The static Shell functions are then called as the program
 * would call them.
 */
#include "Shell.h"

#include "RecordingShell.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

struct FileUrlCase {
    const char* name;
    // Raw bytes of the name, which need not be valid UTF-8.
    std::string path;
    const char* encoded; // the URL as handed to the desktop
};

class FileUrlTest : public ::testing::TestWithParam<FileUrlCase> {};

TEST_P(FileUrlTest, EncodesThePathBytes) {
    const FileUrlCase& c = GetParam();
    const QUrl url = platform::Shell::FileUrl(c.path);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "file");
    // The encoded form is compared because it shows each byte: in "/tmp/a#b?c%d" the three special
    // characters become %23, %3F and %25.
    EXPECT_EQ(url.toEncoded().toStdString(), c.encoded);
}

// Characters that mean something in a URL (#, ?, %) must stay part of the file name, and bytes
// that are no UTF-8 must survive as they are.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUrlTest,
    ::testing::Values(FileUrlCase{"plain", "/tmp/a.txt", "file:///tmp/a.txt"},
                      FileUrlCase{"space", "/tmp/a b", "file:///tmp/a%20b"},
                      FileUrlCase{"urlSyntax", "/tmp/a#b?c%d", "file:///tmp/a%23b%3Fc%25d"},
                      FileUrlCase{"utf8", "/tmp/\xc3\xbc", "file:///tmp/%C3%BC"},
                      FileUrlCase{"notUtf8", "/tmp/\xff\xfe.bin", "file:///tmp/%FF%FE.bin"},
                      FileUrlCase{"root", "/", "file:///"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShellFileUrl, ValidUtf8PathsRoundTripToTheLocalFile) {
    // Only valid UTF-8 is listed, because toLocalFile returns a QString, which cannot carry stray
    // bytes such as \xff back.
    for (const std::string path : {"/tmp/a#b?c%d", "/tmp/\xc3\xbc dir/x", "/tmp/a b"})
        EXPECT_EQ(QFile::encodeName(platform::Shell::FileUrl(path).toLocalFile()).toStdString(),
                  path);
}

TEST(ShellFileUrl, RelativePathIsTakenFromTheCurrentDirectory) {
    const QUrl url = platform::Shell::FileUrl("some file");
    EXPECT_EQ(url.toLocalFile(), QDir::current().absoluteFilePath("some file"));
}

TEST(Shell, OpenFileHandsTheFileUrlToTheCurrentShell) {
    RecordingShell shell;
    EXPECT_TRUE(platform::Shell::OpenFile("/tmp/x\xff"));
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0], platform::Shell::FileUrl("/tmp/x\xff"));
}

TEST(Shell, OpenWebAddressHandsTheAddressOn) {
    RecordingShell shell;
    EXPECT_TRUE(platform::Shell::OpenWebAddress("http://www.example.org/donate"));
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0].toString(), "http://www.example.org/donate");
}

TEST(Shell, AddressThatIsNoUrlOpensNothing) {
    RecordingShell shell;
    // An empty text, a text without a scheme, and one with a space in the host and a port that is
    // no number.
    for (const char* address : {"", "no scheme here", "http://exa mple.org:port/"})
        EXPECT_FALSE(platform::Shell::OpenWebAddress(address)) << address;
    EXPECT_TRUE(shell.m_opened.empty());
}

TEST(Shell, ReportsTheDesktopsAnswer) {
    RecordingShell shell;
    shell.m_result = false;
    EXPECT_FALSE(platform::Shell::OpenFile("/tmp/x"));
    EXPECT_FALSE(platform::Shell::OpenWebAddress("http://example.org/"));
    // Both URLs were handed over although the desktop refused them, so false here means a failed
    // opening and not a rejected address.
    EXPECT_EQ(shell.m_opened.size(), 2u);
}

TEST(Shell, RecordersNestAndRestoreTheOneBefore) {
    RecordingShell outer;
    {
        RecordingShell inner;
        platform::Shell::OpenFile("/a");
        EXPECT_EQ(inner.m_opened.size(), 1u);
    }
    platform::Shell::OpenFile("/b");
    // Exactly one entry proves two things: "/a" went to the inner recorder alone, and the end of
    // the block made the outer one current again.
    EXPECT_EQ(outer.m_opened.size(), 1u);
    EXPECT_EQ(outer.m_opened[0].toLocalFile(), "/b");
}

} // namespace
