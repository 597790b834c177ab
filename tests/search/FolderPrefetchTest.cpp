#include "FolderPrefetch.h"
#include "DirectoryWalker.h"
#include "SearchFlags.h"

#include "OpenDescriptors.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The path of every file of a walk in the order walked, the walk entering no folder named
// skip; its subfolders read ahead by the given helpers.
std::vector<std::string> FilesWalked(const std::string& top, int helpers,
                                     const std::string& skip = "") {
    CFolderPrefetch prefetch(helpers, 0);
    CDirectoryWalker walker(&prefetch);
    std::vector<std::string> files;
    if (!walker.EnterTop(top))
        return files;
    while (walker.InFolder()) {
        if (walker.AtEnd()) {
            walker.Leave();
            continue;
        }
        const dirent64& entry = walker.TakeEntry();
        if (entry.d_type == DT_REG)
            files.push_back(walker.PathOf(entry.d_name));
        else if (entry.d_type == DT_DIR && !CDirectoryWalker::IsDotOrDotDot(entry.d_name) &&
                 entry.d_name != skip)
            walker.Enter(entry.d_name);
    }
    return files;
}

// The listings the helpers read are the folders' own: with as many helpers as can race the
// walk, and folders passed over, the walk finds every file in the order it finds them alone.
TEST(FolderPrefetch, ListingsReadAheadWalkAsTheWalkAlone) {
    TempDir dir;
    for (int a = 0; a < 30; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 3; ++c)
                dir.WriteFile("a" + std::to_string(a) + "/b" + std::to_string(b) + "/c" +
                                  std::to_string(c) + "/f",
                              "x");
    g_bSearchActive = 1;
    const int before = OpenDescriptors();
    const std::vector<std::string> alone = FilesWalked(dir.Path(), 0);
    const std::vector<std::string> skippedAlone = FilesWalked(dir.Path(), 0, "b2");
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(FilesWalked(dir.Path(), 8), alone);
        EXPECT_EQ(FilesWalked(dir.Path(), 8, "b2"), skippedAlone);
    }
    g_bSearchActive = 0;
    EXPECT_EQ(alone.size(), 450u);
    EXPECT_EQ(skippedAlone.size(), 360u);
    EXPECT_EQ(OpenDescriptors(), before);
}

// The folders read ahead hold few descriptors, so that a process with a low limit on open
// files still walks every folder itself; and none is left open afterwards.
TEST(FolderPrefetch, WalkIsWholeUnderATightLimitOnOpenFiles) {
    TempDir dir;
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 4; ++b)
            dir.WriteFile("a" + std::to_string(a) + "/b" + std::to_string(b) + "/f", "x");
    g_bSearchActive = 1;
    const int before = OpenDescriptors();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit tight{static_cast<rlim_t>(before) + 3 + 2 * CFolderPrefetch::kMostFolders,
                       limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    const std::size_t files = FilesWalked(dir.Path(), 1).size();
    ::setrlimit(RLIMIT_NOFILE, &limit);
    g_bSearchActive = 0;
    EXPECT_EQ(files, 400u);
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
