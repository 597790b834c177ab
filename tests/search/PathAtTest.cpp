#include "PathAt.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder a path names its file in, with the links the caller allows followed and no
// other. The tree: real/sub/f, and link -> real.
TEST(PathAt, OpensTheParentFollowingOnlyTheLeadingPart) {
    TempDir dir;
    dir.WriteFile("real/sub/f", "x");
    ASSERT_EQ(::symlink("real", (dir / "link").c_str()), 0);
    const std::size_t top = dir.Path().size();
    const struct {
        const char* name;
        std::string path;
        std::size_t followed;
        bool opens;
        const char* last;
    } cases[] = {
        {"link in the followed part", dir / "link/sub/f", (dir / "link").size(), true, "f"},
        {"everything followed", dir / "link/sub/f", std::string::npos, true, "f"},
        {"link below the followed part", dir / "link/sub/f", top, false, ""},
        {"no link at all", dir / "real/sub/f", top, true, "f"},
        {"parent itself a link", dir / "link/f", top, false, ""},
        {"ends in a slash", dir / "real/sub/", std::string::npos, false, ""},
        {"missing folder", dir / "real/none/f", std::string::npos, false, ""},
        {"in the root folder", "/f", 0, true, "f"},
    };
    for (const auto& c : cases) {
        CFileDescriptor folder;
        std::string name;
        EXPECT_EQ(OpenParentFolder(c.path, c.followed, folder, name), c.opens) << c.name;
        EXPECT_EQ(folder.IsOpen(), c.opens) << c.name;
        if (c.opens) {
            EXPECT_EQ(name, c.last) << c.name;
        }
    }
    // The folder opened is the one that holds the file.
    CFileDescriptor folder;
    std::string name;
    ASSERT_TRUE(OpenParentFolder(dir / "link/sub/f", std::string::npos, folder, name));
    struct stat st {};
    EXPECT_EQ(::fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

} // namespace
