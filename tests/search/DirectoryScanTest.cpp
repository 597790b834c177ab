#include "SearchCore.h"

#include "CoreTexts.h"
#include "HookReporter.h"
#include "LongPaths.h"
#include "OpenDescriptors.h"
#include "PackedLists.h"
#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a scan produced, for comparing two scans.
struct ScanRecord {
    std::vector<std::string> files;
    std::int64_t filesFound = 0;
    std::int64_t dirsFound = 0;
    std::vector<std::string> texts;
    std::vector<int> results;
    bool operator==(const ScanRecord&) const = default;
};

void PrintTo(const ScanRecord& r, std::ostream* os) {
    *os << r.files.size() << " files, " << r.filesFound << "/" << r.dirsFound << ", "
        << r.texts.size() << " texts";
}

// The scan in its plainest form: one open enumeration per level,
// recursion, full paths. The reference for order, counts, texts and stop points.
class ReferenceScan {
public:
    ScanRecord m_record;

    int Scan(std::string path) {
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        DIR* dir = ::opendir(path.empty() ? "/" : path.c_str());
        if (!dir)
            return 0;
        if (!g_bSearchActive) {
            ::closedir(dir);
            return 0;
        }
        dirent* entry = ::readdir(dir);
        while (entry) {
            const std::string name = entry->d_name;
            const std::string full = path + "/" + name;
            struct stat st;
            const bool known = ::lstat(full.c_str(), &st) == 0;
            if (known && S_ISDIR(st.st_mode)) {
                if (name != "." && name != "..") {
                    ++m_record.dirsFound;
                    Scan(full);
                }
            } else if (known && S_ISREG(st.st_mode)) {
                ++m_record.filesFound;
                m_record.files.push_back(full);
            }
            Show(StatusFoundRunning(m_record.filesFound, m_record.dirsFound));
            entry = ::readdir(dir);
            if (!entry) {
                ::closedir(dir);
                Show(StatusFoundDone(m_record.filesFound, m_record.dirsFound));
                return 1;
            }
            if (!g_bSearchActive) {
                ::closedir(dir);
                return 0;
            }
        }
        ::closedir(dir);
        return 0;
    }

    int m_stopAfter = -1;

private:
    void Show(const std::string& text) {
        m_record.texts.push_back(text);
        if (static_cast<int>(m_record.texts.size()) == m_stopAfter)
            g_bSearchActive = 0;
    }
};

class DirectoryScanTest : public testing::Test {
protected:
    void SetUp() override { g_bSearchActive = 1; }
    void TearDown() override { g_bSearchActive = 0; }

    ScanRecord Scan(const std::vector<std::string>& paths, int stopAfter = -1) {
        HookReporter reporter;
        reporter.m_onText = [&](int n) {
            if (n == stopAfter)
                g_bSearchActive = 0;
        };
        CSearchCore core(reporter);
        ScanRecord record;
        for (const std::string& path : paths)
            record.results.push_back(core.ScanDirectory(path));
        record.files = Unpacked(core.m_saFiles);
        record.filesFound = core.m_nFilesFound;
        record.dirsFound = core.m_nDirsFound;
        record.texts = reporter.Texts();
        return record;
    }

    ScanRecord Reference(const std::vector<std::string>& paths, int stopAfter = -1) {
        ReferenceScan reference;
        reference.m_stopAfter = stopAfter;
        for (const std::string& path : paths)
            reference.m_record.results.push_back(reference.Scan(path));
        return reference.m_record;
    }

    // A random tree of files, folders (some empty), links and FIFOs.
    void MakeRandomTree(const std::string& root, unsigned seed) {
        std::mt19937 random(seed);
        std::vector<std::string> dirs{root};
        for (int i = 0; i < 120; ++i) {
            const std::string parent = dirs[random() % dirs.size()];
            const std::string path = parent + "/n" + std::to_string(i);
            switch (random() % 8) {
            case 0:
            case 1:
                ::mkdir(path.c_str(), 0700);
                if (dirs.size() < 30)
                    dirs.push_back(path);
                break;
            case 2:
                ASSERT_EQ(::symlink(i % 2 ? "." : "/nonexistent", path.c_str()), 0);
                break;
            case 3:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            default:
                m_dir.WriteFile(path.substr(m_dir.Path().size() + 1), "x");
            }
        }
    }

    TempDir m_dir;
};

TEST_F(DirectoryScanTest, EqualsThePlainScanOnRandomTrees) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const std::string root = m_dir.MakeDir("tree" + std::to_string(seed));
        MakeRandomTree(root, seed);
        const std::vector<std::string> paths{root, root + "/n0", root + "/missing"};
        g_bSearchActive = 1;
        const ScanRecord expected = Reference(paths);
        g_bSearchActive = 1;
        EXPECT_EQ(Scan(paths), expected) << "seed " << seed;
        // Stopped at several points, the same prefix of work and the same texts.
        for (int stopAfter : {1, 2, 7, 40, static_cast<int>(expected.texts.size()) - 1}) {
            g_bSearchActive = 1;
            const ScanRecord stoppedReference = Reference(paths, stopAfter);
            g_bSearchActive = 1;
            EXPECT_EQ(Scan(paths, stopAfter), stoppedReference)
                << "seed " << seed << " stop after " << stopAfter;
        }
    }
}

TEST_F(DirectoryScanTest, ExampleTreeIsDepthFirst) {
    const std::string a = m_dir.MakeDir("A");
    m_dir.WriteFile("A/f1", "1");
    m_dir.WriteFile("A/B/f2", "2");
    m_dir.WriteFile("A/f3", "3");
    const ScanRecord record = Scan({a});
    EXPECT_EQ(record.dirsFound, 1);
    EXPECT_EQ(record.filesFound, 3);
    std::vector<std::string> sorted = record.files;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{a + "/B/f2", a + "/f1", a + "/f3"}));
    // The order within A is the file system's; only the plain scan may say what it is.
    EXPECT_EQ(record, Reference({a}));
    EXPECT_EQ(record.texts.back(), StatusFoundDone(3, 1));
}

TEST_F(DirectoryScanTest, EmptyFolderShowsTwoDottedTextsThenThePlainOne) {
    const ScanRecord record = Scan({m_dir.MakeDir("empty")});
    EXPECT_EQ(record.texts,
              (std::vector<std::string>{StatusFoundRunning(0, 0), StatusFoundRunning(0, 0),
                                        StatusFoundDone(0, 0)}));
    EXPECT_TRUE(record.files.empty());
    EXPECT_EQ(record.results, std::vector<int>{1});
}

TEST_F(DirectoryScanTest, PathThatCannotBeReadAddsNothingAndShowsNothing) {
    const std::string file = m_dir.WriteFile("file", "x");
    for (const std::string& path : {m_dir / "missing", file, std::string()}) {
        const ScanRecord record = Scan({path});
        EXPECT_EQ(record.results, std::vector<int>{0}) << path;
        EXPECT_TRUE(record.texts.empty()) << path;
        EXPECT_TRUE(record.files.empty()) << path;
    }
}

TEST_F(DirectoryScanTest, TrailingSlashesAreTrimmed) {
    const std::string t = m_dir.MakeDir("T");
    m_dir.WriteFile("T/f", "x");
    m_dir.WriteFile("T/S/g", "y");
    const ScanRecord plain = Scan({t});
    ASSERT_EQ(plain.files.size(), 2u);
    EXPECT_EQ(Scan({t + "/"}), plain);
    EXPECT_EQ(Scan({t + "///"}), plain);
}

TEST_F(DirectoryScanTest, RootGivesSlashName) {
    // Scans "/" only until its first file, so the test stays quick on any machine.
    HookReporter reporter;
    CSearchCore core(reporter);
    reporter.m_onText = [&](int) {
        if (!core.m_saFiles.empty())
            g_bSearchActive = 0;
    };
    core.ScanDirectory("/");
    ASSERT_FALSE(core.m_saFiles.empty());
    const std::string_view first = core.m_saFiles.front();
    EXPECT_EQ(first[0], '/');
    EXPECT_NE(first[1], '/') << first;
}

TEST_F(DirectoryScanTest, NamesThatAreNotUtf8AreKeptAsBytes) {
    const std::string dir = m_dir.MakeDir("\xFF\xFE");
    m_dir.WriteFile("\xFF\xFE/caf\xE9", "x");
    const ScanRecord record = Scan({dir});
    EXPECT_EQ(record.files, std::vector<std::string>{dir + "/caf\xE9"});
    EXPECT_EQ(::access(record.files[0].c_str(), R_OK), 0);
}

// Only regular files and folders are listed: links are neither listed nor followed (a loop
// ends nowhere), and FIFOs, sockets and devices are passed over without being opened.
TEST_F(DirectoryScanTest, ListsOnlyRegularFilesAndFolders) {
    const std::string t = m_dir.MakeDir("T");
    const std::string file = m_dir.WriteFile("T/file", "x");
    m_dir.MakeDir("T/sub");
    ASSERT_EQ(::symlink(".", (t + "/sub/loop").c_str()), 0);
    ASSERT_EQ(::symlink("self", (t + "/self").c_str()), 0);
    ASSERT_EQ(::symlink(t.c_str(), (t + "/up").c_str()), 0);
    ASSERT_EQ(::symlink("file", (t + "/filelink").c_str()), 0);
    ASSERT_EQ(::mkfifo((t + "/fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = t + "/socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Device nodes need privilege; the row is tested where it can be made.
    const bool device = ::mknod((t + "/null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    const ScanRecord record = Scan({t});
    ::close(sock);
    EXPECT_EQ(record.files, std::vector<std::string>{file});
    EXPECT_EQ(record.dirsFound, 1);
    // Every entry still shows its text: 9 (10 with the device) in T with "." and "..", 3 in
    // sub, then one plain text for each folder.
    const std::size_t entries = (device ? 10 : 9) + 3;
    EXPECT_EQ(record.texts.size(), entries + 2);
    EXPECT_EQ(record, Reference({t}));
}

// A folder that cannot be opened is still counted and adds nothing.
TEST_F(DirectoryScanTest, UnopenableSubfolderIsStillCounted) {
    const std::string t = m_dir.MakeDir("T");
    for (int i = 0; i < 20; ++i)
        m_dir.WriteFile("T/g" + std::to_string(i) + "/file", "x");

    // Without permission, where permissions hold (not for root).
    m_dir.MakeDir("T2/locked");
    m_dir.WriteFile("T2/locked/file", "x");
    ::chmod((m_dir / "T2/locked").c_str(), 0);
    if (::access((m_dir / "T2/locked").c_str(), R_OK) != 0) {
        const ScanRecord record = Scan({m_dir / "T2"});
        EXPECT_EQ(record.dirsFound, 1);
        EXPECT_TRUE(record.files.empty());
    }

    // Vanished after its folder was listed, which works for every user: the folders go at
    // the first text, so at most the one listed first has been entered.
    HookReporter reporter;
    CSearchCore core(reporter);
    reporter.m_onText = [&](int n) {
        if (n == 1)
            for (int i = 0; i < 20; ++i)
                std::filesystem::remove_all(t + "/g" + std::to_string(i));
    };
    EXPECT_EQ(core.ScanDirectory(t), 1);
    EXPECT_EQ(core.m_nDirsFound, 20);
    EXPECT_LE(core.m_saFiles.size(), 1u);
}

// The way below PATH_MAX, and far beyond it.
std::string ShortOrLong(const std::string& base, bool beyondPathMax) {
    std::string path = base + (beyondPathMax ? "/long" : "/short");
    for (int level = 0; beyondPathMax && level < 20; ++level)
        path += "/" + std::string(250, static_cast<char>('a' + level));
    return path;
}

// A folder moved away while the scan is below it: when the scan comes back up, its ".." is no
// longer the folder the scan came from, so the way back goes by path, and the rest of that
// folder is still walked, whatever the length of its path.
TEST_F(DirectoryScanTest, FolderMovedDuringItsScanStillLeadsBackToItsParent) {
    for (const bool beyondPathMax : {false, true}) {
        SCOPED_TRACE(beyondPathMax ? "beyond PATH_MAX" : "short");
        const std::string t = ShortOrLong(m_dir.Path(), beyondPathMax);
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(WriteByNames(t + "/A/B" + std::to_string(i) + "/C/marker", "x"));
        const int before = OpenDescriptors();
        HookReporter reporter;
        CSearchCore core(reporter);
        bool moved = false;
        reporter.m_onText = [&](int) {
            const std::string suffix = "/C/marker";
            if (moved || core.m_saFiles.empty() || !core.m_saFiles.back().ends_with(suffix))
                return;
            // The first B entered is never A's last, so A was closed to enter its C and is
            // needed again after it.
            const std::string_view marker = core.m_saFiles.back();
            const std::string b(
                marker.substr(t.size() + 3, marker.size() - suffix.size() - t.size() - 3));
            const int a = OpenByNames(t + "/A");
            const int top = OpenByNames(t);
            moved = ::renameat(a, b.c_str(), top, "away") == 0;
            ::close(a);
            ::close(top);
        };
        EXPECT_EQ(core.ScanDirectory(t), 1);
        EXPECT_TRUE(moved);
        EXPECT_EQ(core.m_nDirsFound, 21);
        EXPECT_EQ(core.m_nFilesFound, 10);
        EXPECT_EQ(OpenDescriptors(), before);
    }
}

// A pair of copies more than 6000 bytes below the search path, on a way that forks at every
// level, so that folders above are closed and found again beyond PATH_MAX: every path is
// listed whole and names its file.
TEST_F(DirectoryScanTest, PathsLongerThanPathMaxAreListedWhole) {
    constexpr int kLevels = 24;
    const std::string top = m_dir.MakeDir("long");
    std::string deep = top;
    std::vector<std::pair<std::string, std::string>> expected; // path, bytes
    for (int level = 0; level < kLevels; ++level) {
        deep += "/" + std::string(250, 'n') + std::to_string(level);
        expected.emplace_back(deep + "/side/s", "side " + std::to_string(level));
    }
    expected.emplace_back(deep + "/a", "the copies");
    expected.emplace_back(deep + "/b", "the copies");
    ASSERT_GT(deep.size() - top.size(), 6000u);
    for (const auto& [path, bytes] : expected)
        ASSERT_TRUE(WriteByNames(path, bytes)) << path.size();

    const int before = OpenDescriptors();
    const ScanRecord record = Scan({top});
    EXPECT_EQ(record.results, std::vector<int>{1});
    EXPECT_EQ(record.dirsFound, 2 * kLevels);
    std::vector<std::string> files = record.files;
    std::sort(files.begin(), files.end());
    std::vector<std::string> paths;
    for (const auto& entry : expected)
        paths.push_back(entry.first);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(files, paths);
    for (const auto& [path, bytes] : expected)
        EXPECT_EQ(ReadByNames(path), bytes) << path.size();
    EXPECT_EQ(OpenDescriptors(), before);
}

// Deeper than the open-file limit, and deeper than PATH_MAX in bytes: every file is found and
// at most a few descriptors are open at any time.
TEST_F(DirectoryScanTest, TreeDeeperThanTheDescriptorLimitIsFoundWhole) {
    constexpr int kDepth = 3000;
    const std::string top = m_dir.MakeDir("deep");
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < kDepth; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0700), 0);
        const int file = ::openat(fd, "f", O_WRONLY | O_CREAT, 0600);
        ::close(file);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    ::close(::openat(fd, "last", O_WRONLY | O_CREAT, 0600));
    ::close(fd);

    rlimit saved;
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 256);
    ::setrlimit(RLIMIT_NOFILE, &low);

    const int before = OpenDescriptors();
    int most = 0;
    HookReporter reporter;
    reporter.m_onText = [&](int n) {
        if (n % 97 == 0)
            most = std::max(most, OpenDescriptors());
    };
    CSearchCore core(reporter);
    const int result = core.ScanDirectory(top);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(core.m_nDirsFound, kDepth);
    EXPECT_EQ(core.m_nFilesFound, kDepth + 1);
    ASSERT_EQ(core.m_saFiles.size(), static_cast<std::size_t>(kDepth + 1));
    std::string deepest = top;
    for (int level = 0; level < kDepth; ++level)
        deepest += "/d";
    EXPECT_NE(std::find(core.m_saFiles.begin(), core.m_saFiles.end(), deepest + "/last"),
              core.m_saFiles.end());
    EXPECT_LE(most, before + 3);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(reporter.Texts().back(), StatusFoundDone(kDepth + 1, kDepth));
}

TEST_F(DirectoryScanTest, StopLeavesNoDescriptorOpen) {
    const std::string root = m_dir.MakeDir("tree");
    MakeRandomTree(root, 7);
    const int before = OpenDescriptors();
    for (int stopAfter : {1, 5, 20}) {
        g_bSearchActive = 1;
        const ScanRecord record = Scan({root}, stopAfter);
        EXPECT_EQ(record.results, std::vector<int>{0}) << stopAfter;
        EXPECT_EQ(OpenDescriptors(), before) << stopAfter;
    }
}

} // namespace
