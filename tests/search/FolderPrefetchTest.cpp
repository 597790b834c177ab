#include "FolderPrefetch.h"
#include "DirectoryWalker.h"
#include "SearchFlags.h"

#include "OpenDescriptors.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/resource.h>

namespace {

// Every file of a walk, its subfolders read ahead by one helper, with which they wait longest.
std::size_t FilesWalked(const std::string& top) {
    CFolderPrefetch prefetch(1, 0, CFolderPrefetch::Start::AtOnce);
    CDirectoryWalker walker(&prefetch);
    std::size_t files = 0;
    if (!walker.EnterTop(top))
        return 0;
    while (walker.InFolder()) {
        if (walker.AtEnd()) {
            walker.Leave();
            continue;
        }
        const dirent64& entry = walker.TakeEntry();
        if (entry.d_type == DT_REG)
            ++files;
        else if (entry.d_type == DT_DIR && !CDirectoryWalker::IsDotOrDotDot(entry.d_name))
            walker.Enter(entry.d_name);
    }
    return files;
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
    const std::size_t files = FilesWalked(dir.Path());
    ::setrlimit(RLIMIT_NOFILE, &limit);
    g_bSearchActive = 0;
    EXPECT_EQ(files, 400u);
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
