// The existence test a search path passes before it is added, from the window or the command
// line: anything there passes, whatever it is; the path is tested exactly as given.
#include "SearchPathCheck.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <unistd.h>

namespace {

class SearchPathCheck : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.MakeDir("folder");
        m_dir.WriteFile("file", "");
        ASSERT_EQ(::symlink((m_dir / "gone").c_str(), (m_dir / "dangling").c_str()), 0);
    }
    TempDir m_dir;
};

TEST_F(SearchPathCheck, AnythingThereExistsWhateverItIs) {
    EXPECT_TRUE(SearchPathExists(m_dir / "folder"));
    EXPECT_TRUE(SearchPathExists(m_dir / "folder/"));
    EXPECT_TRUE(SearchPathExists(m_dir / "file"));
    EXPECT_TRUE(SearchPathExists(m_dir.Path()));
    EXPECT_FALSE(SearchPathExists(m_dir / "missing"));
    EXPECT_FALSE(SearchPathExists(m_dir / "file/below-a-file"));
    EXPECT_FALSE(SearchPathExists(m_dir / "dangling")); // a link to nothing leads nowhere
    EXPECT_FALSE(SearchPathExists(""));
}

TEST_F(SearchPathCheck, ANulMakesNoShorterPath) {
    EXPECT_FALSE(SearchPathExists(m_dir / "folder" + std::string(1, '\0') + "/missing"));
}

TEST_F(SearchPathCheck, RelativePathsStartAtTheCurrentFolder) {
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(m_dir.Path().c_str()), 0);
    EXPECT_TRUE(SearchPathExists("folder"));
    EXPECT_TRUE(SearchPathExists("./file"));
    EXPECT_FALSE(SearchPathExists("Folder"));
    ASSERT_EQ(::chdir(previous), 0);
}

// The command line also needs the path to open as a folder. (A folder the user may not read is
// tested through the command line, with the permission checks in force.)
TEST_F(SearchPathCheck, OnlyAFolderOpensForASearch) {
    EXPECT_EQ(SearchPathOpenError(m_dir / "folder"), 0);
    EXPECT_EQ(SearchPathOpenError(m_dir / "folder/"), 0);
    EXPECT_EQ(SearchPathOpenError("/"), 0);
    EXPECT_EQ(SearchPathOpenError(m_dir / "file"), ENOTDIR);
    EXPECT_EQ(SearchPathOpenError(m_dir / "missing"), ENOENT);
    EXPECT_EQ(SearchPathOpenError(m_dir / "dangling"), ENOENT);
    EXPECT_EQ(SearchPathOpenError(m_dir / "folder" + std::string(1, '\0') + "x"), ENOENT);
}

} // namespace
