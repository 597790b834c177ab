#include "SiblingStatus.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Names asked for in scan order answer as stat(path) answers them, whether the folder is
// held open (from the second name of a folder in a row on) or not: links followed, a
// missing name or a dangling link failing without spoiling the next name of that folder.
TEST(SiblingStatus, AnswersAsStatDoesNameAfterName) {
    TempDir dir;
    dir.WriteFile("real/a", "1");
    dir.WriteFile("real/b", "22");
    dir.WriteFile("other/c", "333");
    ASSERT_EQ(::symlink("real", (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink("b", (dir / "real/to-b").c_str()), 0);
    ASSERT_EQ(::symlink("none", (dir / "real/dangling").c_str()), 0);
    const std::vector<std::string> paths = {
        dir / "real/a",        dir / "real/b", dir / "real/missing", dir / "real/to-b",
        dir / "real/dangling", dir / "real/a", dir / "other/c",      dir / "link/a",
        dir / "link/b",        dir / "link/",  dir / "real/a",       dir / "other/none",
    };
    CSiblingStatus siblings;
    for (const std::string& path : paths) {
        struct stat expected {};
        struct stat got {};
        const bool found = ::stat(path.c_str(), &expected) == 0;
        ASSERT_EQ(siblings.Stat(path, got), found) << path;
        if (found) {
            EXPECT_EQ(got.st_ino, expected.st_ino) << path;
            EXPECT_EQ(got.st_size, expected.st_size) << path;
        }
    }
}

} // namespace
