// Folders that can be listed but not entered (read permission without search permission):
// their entries are found, their files cannot be sized, and every other folder is walked.
// Permissions are put in force for the test's thread, so this holds for root too.

#include "SearchCore.h"

#include "HookReporter.h"
#include "PackedLists.h"
#include "PermissionChecks.h"
#include "SearchFlags.h"
#include "StatusTexts.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr mode_t kListableOnly = 0604;

// The names in a folder, in the order the file system lists them.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string name = entry->d_name; name != "." && name != "..")
                names.push_back(name);
        ::closedir(dir);
    }
    return names;
}

bool ListedAfter(const std::string& folder, const std::string& first, const std::string& later) {
    const std::vector<std::string> names = Listing(folder);
    const auto at = std::find(names.begin(), names.end(), first);
    return std::find(at, names.end(), later) != names.end();
}

class UnenterableFolderTest : public testing::Test {
protected:
    void SetUp() override { g_bSearchActive = 1; }
    void TearDown() override { g_bSearchActive = 0; }

    void AddFile(const std::string& relative, const std::string& bytes) {
        m_expectedFiles.push_back(m_tree.WriteFile(relative, bytes));
    }
    // A folder holding two copies of bytes of its own.
    void AddPair(const std::string& folder) {
        AddFile(folder + "/a", "the copy in " + folder);
        AddFile(folder + "/b", "the copy in " + folder);
        ++m_pairs;
        m_wasted += static_cast<std::int64_t>(("the copy in " + folder).size());
    }
    // Pair folders parent/prefix0, prefix1, ...: count of them, and more until one of them is
    // listed after the named entry (if any), so that the walk has folders left to enter after
    // it.
    void AddPairsAfter(const std::string& parent, const std::string& prefix, int count,
                       const std::string& entry) {
        bool after = entry.empty();
        for (int i = 0; i < count || (!after && i < 64); ++i) {
            const std::string name = prefix + std::to_string(i);
            AddPair(parent + "/" + name);
            after = after || ListedAfter(m_tree / parent, entry, name);
        }
        ASSERT_TRUE(after) << "no folder listed after " << entry;
    }

    std::vector<std::string> FilesFound() const {
        std::vector<std::string> files = Unpacked(m_core.m_saFiles);
        std::sort(files.begin(), files.end());
        return files;
    }
    // Every folder below root, counted while all of them can be entered.
    static std::int64_t CountFolders(const std::string& root) {
        std::int64_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            count += entry.is_directory() ? 1 : 0;
        return count;
    }
    std::vector<std::string> ExpectedFiles() const {
        std::vector<std::string> files = m_expectedFiles;
        std::sort(files.begin(), files.end());
        return files;
    }

    TempDir m_tree;
    HookReporter m_reporter;
    CSearchCore m_core{m_reporter};
    std::vector<std::string> m_expectedFiles;
    std::int64_t m_pairs = 0;
    std::int64_t m_wasted = 0;
};

// Where the folder stands: beside the pair folders, one level down with pairs beside its
// parent too, or deeper with a subfolder of its own (counted, never entered).
// The entry of parent on the way down to closed, or "" when closed is not below parent.
std::string TowardsClosed(const std::string& parent, const std::string& closed) {
    if (!closed.starts_with(parent + "/"))
        return {};
    const std::string below = closed.substr(parent.size() + 1);
    return below.substr(0, below.find('/'));
}

struct Layout {
    const char* name;
    std::string closed;
    bool closedHoldsAFolder;
    // Pair folders: parent, name prefix, how many.
    struct Pairs {
        std::string parent, prefix;
        int count;
    };
    std::vector<Pairs> pairs;
};

TEST_F(UnenterableFolderTest, EntriesAreFoundAndEveryOtherFolderIsWalked) {
    const std::vector<Layout> layouts{
        {"flat", "flat/closed", false, {{"flat", "f", 8}}},
        {"nested", "nested/x/closed", false, {{"nested/x", "f", 6}, {"nested/y", "f", 6}}},
        {"deeper",
         "deeper/x/s/closed",
         true,
         {{"deeper/x", "f", 3}, {"deeper/x/s", "f", 3}, {"deeper/y", "f", 6}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        m_expectedFiles.clear();
        m_pairs = m_wasted = 0;
        const std::string root = m_tree.MakeDir(layout.name);
        AddFile(layout.closed + "/only", "one file");
        if (layout.closedHoldsAFolder)
            m_tree.WriteFile(layout.closed + "/sub/hidden", "not found");
        for (const Layout::Pairs& pairs : layout.pairs)
            AddPairsAfter(pairs.parent, pairs.prefix, pairs.count,
                          TowardsClosed(pairs.parent, layout.closed));
        const std::int64_t folders = CountFolders(root);
        ASSERT_EQ(::chmod((m_tree / layout.closed).c_str(), kListableOnly), 0);

        {
            CPermissionChecksInForce withoutPrivilege;
            const int probe = ::open((m_tree / layout.closed + "/only").c_str(), O_RDONLY);
            if (probe >= 0) {
                ::close(probe);
                GTEST_SKIP() << "permissions cannot be put in force here";
            }
            m_reporter.Clear();
            m_core.m_saSearchPaths = {root};
            m_core.RunSearch();
        }

        EXPECT_EQ(FilesFound(), ExpectedFiles());
        EXPECT_EQ(m_core.m_nDirsFound, folders);
        EXPECT_EQ(m_core.m_nDuplicates, m_pairs);
        EXPECT_EQ(m_core.m_nUnaccessible, 1);
        EXPECT_EQ(m_reporter.Texts().back(),
                  StatusSummary(m_pairs, m_wasted, 1, 2 * m_pairs + 1, folders));
    }
}

} // namespace
