// Folders that can be listed but not entered (read permission without search permission):
// their entries are found, their files cannot be sized, and every other folder is walked.
// Permissions are put in force for the test's thread, so this holds for root too.

#include "SearchCore.h"

#include "CoreTexts.h"
#include "HookReporter.h"
#include "LongPaths.h"
#include "PackedLists.h"
#include "PermissionChecks.h"
#include "SearchFlags.h"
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

// Whether some of the later names are listed after first in the folder at a path of any
// length.
bool ListedAfter(const std::string& folder, const std::string& first,
                 const std::vector<std::string>& later) {
    const int fd = OpenByNames(folder);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    bool seenFirst = false;
    bool after = false;
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        seenFirst = seenFirst || entry->d_name == first;
        after = after ||
                (seenFirst && std::find(later.begin(), later.end(), entry->d_name) != later.end());
    }
    if (dir)
        ::closedir(dir);
    return after;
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
            after = after || ListedAfter(m_tree / parent, entry, {name});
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

// The entry of parent on the way down to closed, or "" when closed is not below parent.
std::string TowardsClosed(const std::string& parent, const std::string& closed) {
    if (!closed.starts_with(parent + "/"))
        return {};
    const std::string below = closed.substr(parent.size() + 1);
    return below.substr(0, below.find('/'));
}

// Where the folder stands: beside the pair folders, one level down with pairs beside its
// parent too, or deeper with a subfolder of its own (counted, never entered).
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

// A folder that can no longer be searched once the scan is inside one of its subfolders: its
// later subfolders are counted and not entered, and the way back up, which its ".." no longer
// gives, goes by path, whatever its length, so the folders after it are still walked.
TEST_F(UnenterableFolderTest, FolderClosedWhileTheScanIsInsideItLeadsBackByPath) {
    for (const bool beyondPathMax : {false, true}) {
        SCOPED_TRACE(beyondPathMax ? "beyond PATH_MAX" : "short");
        std::string t = m_tree / (beyondPathMax ? "long" : "short");
        for (int level = 0; beyondPathMax && level < 20; ++level)
            t += "/" + std::string(250, static_cast<char>('a' + level));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(WriteByNames(t + "/A/B" + std::to_string(i) + "/marker", "x"));
        // Folders of pairs after A, so that the scan needs its way back from A.
        std::vector<std::string> pairs;
        for (int i = 0; i < 4 || !ListedAfter(t, "A", pairs); ++i) {
            ASSERT_LT(i, 64);
            pairs.push_back("C" + std::to_string(i));
            for (const char* copy : {"/a", "/b"})
                ASSERT_TRUE(WriteByNames(t + "/" + pairs.back() + copy, pairs.back()));
        }
        const int top = OpenByNames(t);
        ASSERT_GE(top, 0);

        m_reporter.m_onText = [&](int) {
            if (!m_core.m_saFiles.empty() && m_core.m_saFiles.back().ends_with("/marker"))
                ::fchmodat(top, "A", kListableOnly, 0);
        };
        int result;
        {
            CPermissionChecksInForce withoutPrivilege;
            result = m_core.ScanDirectory(t);
        }
        m_reporter.m_onText = nullptr;
        ::fchmodat(top, "A", 0700, 0);
        ::close(top);

        EXPECT_EQ(result, 1);
        EXPECT_EQ(m_core.m_nDirsFound, static_cast<std::int64_t>(1 + 5 + pairs.size()));
        const std::vector<std::string> files = Unpacked(m_core.m_saFiles);
        EXPECT_EQ(std::count_if(files.begin(), files.end(),
                                [](const std::string& f) { return f.ends_with("/marker"); }),
                  1);
        EXPECT_EQ(files.size(), 1 + 2 * pairs.size());
        m_core.m_saFiles.clear();
        m_core.m_nFilesFound = m_core.m_nDirsFound = 0;
    }
}

} // namespace
