// The freedesktop.org trash on real files: the home trash and a volume's, the entries written,
// the names a clash takes, what is refused, and files swapped while they are trashed.
#include "Trash.h"
#include "CoreTexts.h"
#include "FileReplace.h"
#include "PathAt.h"

#include "ScratchMount.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <optional>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::size_t Entries(const std::string& dir) {
    std::error_code error;
    std::size_t count = 0;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

// An environment variable set for one test, put back as it was afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

const std::string kUid = std::to_string(::getuid());

class Trash : public ::testing::Test {
protected:
    // The file at `path` as its re-check leaves it: its folder open, its status the one matched.
    struct Checked {
        CCheckedFile file;
        FileStatus matched;
    };
    static Checked Check(const std::string& path) {
        Checked checked;
        EXPECT_TRUE(OpenParentFolder(path, path.rfind('/'), checked.file.folder, checked.file.name))
            << path;
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        checked.matched = StatusOf(st);
        return checked;
    }
    static bool MoveChecked(const std::string& path, std::string& reason) {
        const Checked checked = Check(path);
        return MoveToTrash(checked.file, checked.matched, path, reason);
    }
    std::string HomeTrash() const { return m_tmp / "data/Trash"; }

    TempDir m_tmp;
    // Each test has a home trash of its own, on the file system of the temp folder.
    ScopedEnv m_dataHome{"XDG_DATA_HOME", m_tmp / "data"};
};

// The .trashinfo entry, byte for byte: the deletion date is the local time between `before`
// and `after`.
void ExpectEntry(const std::string& info, const std::string& path, std::time_t before,
                 std::time_t after) {
    const std::string text = Read(info);
    const std::string head = "[Trash Info]\nPath=" + path + "\nDeletionDate=";
    ASSERT_TRUE(text.starts_with(head)) << text;
    const std::string date = text.substr(head.size());
    bool found = false;
    for (std::time_t t = before; t <= after && !found; ++t) {
        std::tm local{};
        char expected[32];
        std::strftime(expected, sizeof expected, "%Y-%m-%dT%H:%M:%S\n", ::localtime_r(&t, &local));
        found = date == expected;
    }
    EXPECT_TRUE(found) << date;
}

// The entry's path is percent-encoded byte for byte, bytes that are not UTF-8 too, and the date
// is in local time (a zone seven hours off UTC here, so that a date in UTC shows).
TEST_F(Trash, HomeTrashEntryIsExact) {
    struct Case {
        const char* name;
        const char* encoded;
    };
    const Case cases[] = {
        {"plain-name_1.txt", "plain-name_1.txt"},
        {"with space 100%", "with%20space%20100%25"},
        {"n\xff\xfe", "n%FF%FE"},
        {"\xc3\xa9t\xc3\xa9", "%C3%A9t%C3%A9"},
        {"a+b=c;d#e?f&g'h~", "a%2Bb%3Dc%3Bd%23e%3Ff%26g%27h~"},
        {"tab\there\nnew", "tab%09here%0Anew"},
    };
    {
        const ScopedEnv zone("TZ", "XYZ-7");
        ::tzset();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.encoded);
            const std::string path = m_tmp.WriteFile(std::string("d/") + c.name, c.encoded);
            const std::time_t before = std::time(nullptr);
            std::string reason;
            ASSERT_TRUE(MoveChecked(path, reason)) << reason;
            const std::time_t after = std::time(nullptr);
            EXPECT_FALSE(Exists(path));
            EXPECT_EQ(Read(HomeTrash() + "/files/" + c.name), c.encoded);
            ExpectEntry(HomeTrash() + "/info/" + c.name + ".trashinfo",
                        m_tmp.Path() + "/d/" + c.encoded, before, after);
        }
    }
    ::tzset();
    EXPECT_EQ(Mode(HomeTrash()), 0700u);
    EXPECT_EQ(Mode(HomeTrash() + "/files"), 0700u);
    EXPECT_EQ(Mode(HomeTrash() + "/info"), 0700u);
}

// A name taken in the trash gives the next one "name.2", "name.3"...; entries already there are
// left as they are, and so is a file in files/ that has no entry.
TEST_F(Trash, ClashTakesTheNextName) {
    std::string reason;
    ASSERT_TRUE(MoveChecked(m_tmp.WriteFile("a/same", "first"), reason)) << reason;
    const std::string firstEntry = Read(HomeTrash() + "/info/same.trashinfo");
    ASSERT_TRUE(MoveChecked(m_tmp.WriteFile("b/same", "second"), reason)) << reason;
    m_tmp.WriteFile("data/Trash/files/same.3", "left without its entry");
    ASSERT_TRUE(MoveChecked(m_tmp.WriteFile("c/same", "third"), reason)) << reason;

    EXPECT_EQ(Read(HomeTrash() + "/files/same"), "first");
    EXPECT_EQ(Read(HomeTrash() + "/info/same.trashinfo"), firstEntry);
    EXPECT_TRUE(firstEntry.starts_with("[Trash Info]\nPath=" + m_tmp.Path() + "/a/same\n"));
    EXPECT_EQ(Read(HomeTrash() + "/files/same.2"), "second");
    EXPECT_TRUE(Read(HomeTrash() + "/info/same.2.trashinfo")
                    .starts_with("[Trash Info]\nPath=" + m_tmp.Path() + "/b/same\n"));
    EXPECT_EQ(Read(HomeTrash() + "/files/same.3"), "left without its entry");
    EXPECT_FALSE(Exists(HomeTrash() + "/info/same.3.trashinfo"));
    EXPECT_EQ(Read(HomeTrash() + "/files/same.4"), "third");
    EXPECT_TRUE(Read(HomeTrash() + "/info/same.4.trashinfo")
                    .starts_with("[Trash Info]\nPath=" + m_tmp.Path() + "/c/same\n"));
}

// A name as long as a name can be has no room for ".trashinfo": the entry's name is cut short
// at a whole character, and its Path keeps the whole name.
TEST_F(Trash, LongNameIsCutForTheEntry) {
    std::string name;
    for (int i = 0; i < 125; ++i)
        name += "\xc3\xa9";
    const std::string path = m_tmp.WriteFile("d/" + name, "long");
    std::string reason;
    ASSERT_TRUE(MoveChecked(path, reason)) << reason;
    const std::string entry = name.substr(0, 244);
    EXPECT_EQ(Read(HomeTrash() + "/files/" + entry), "long");
    std::string encoded;
    for (int i = 0; i < 125; ++i)
        encoded += "%C3%A9";
    EXPECT_TRUE(Read(HomeTrash() + "/info/" + entry + ".trashinfo")
                    .starts_with("[Trash Info]\nPath=" + m_tmp.Path() + "/d/" + encoded + "\n"));
}

// Where a volume's trash goes: $top/.Trash/$uid only when .Trash is a sticky folder and not a
// link, else $top/.Trash-$uid; what is made is made with mode 0700, and the entry's path is
// relative to the volume's top folder.
TEST_F(Trash, VolumeTrashIsStickyDotTrashElseDotTrashUid) {
    struct Case {
        const char* name;
        void (*prepare)(const std::string& top);
        std::string trash; // relative to the top folder
    };
    const Case cases[] = {
        {"no .Trash", [](const std::string&) {}, ".Trash-" + kUid},
        {"sticky .Trash",
         [](const std::string& top) {
             fs::create_directory(top + "/.Trash");
             ::chmod((top + "/.Trash").c_str(), 01777);
         },
         ".Trash/" + kUid},
        {".Trash a link to a sticky folder",
         [](const std::string& top) {
             fs::create_directory(top + "/elsewhere");
             ::chmod((top + "/elsewhere").c_str(), 01777);
             fs::create_directory_symlink("elsewhere", top + "/.Trash");
         },
         ".Trash-" + kUid},
        {".Trash not sticky",
         [](const std::string& top) {
             fs::create_directory(top + "/.Trash");
             ::chmod((top + "/.Trash").c_str(), 0777);
         },
         ".Trash-" + kUid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string volume = "mnt" + std::to_string(&c - cases);
        const std::string top = m_tmp.MakeDir(volume);
        const ScratchMount mount(ScratchMount::Kind::Tmpfs, top, "");
        if (!mount.Error().empty())
            GTEST_SKIP() << mount.Error();
        c.prepare(top);
        const std::string path = m_tmp.WriteFile(volume + "/sub/f", "on the volume");
        std::string reason;
        ASSERT_TRUE(MoveChecked(path, reason)) << reason;
        const std::string trash = top + "/" + c.trash;
        EXPECT_EQ(Read(trash + "/files/f"), "on the volume");
        EXPECT_TRUE(Read(trash + "/info/f.trashinfo").starts_with("[Trash Info]\nPath=sub/f\n"));
        for (const std::string& made : {trash, trash + "/files", trash + "/info"})
            EXPECT_EQ(Mode(made), 0700u) << made;
        // The trash passed over is left as it was (through a link, the folder it leads to).
        if (c.trash.starts_with(".Trash/")) {
            EXPECT_FALSE(Exists(top + "/.Trash-" + kUid));
        } else if (Exists(top + "/.Trash")) {
            EXPECT_EQ(Entries(top + "/.Trash"), 0u);
        }
        EXPECT_FALSE(Exists(HomeTrash()));
    }
}

// A file that lies in a trash already is refused, and stays where it is: trashing it again
// would leave its entry there naming nothing. Folders that only look like a trash are not one.
TEST_F(Trash, FileInATrashIsRefused) {
    struct Case {
        std::string where; // relative to the temp folder, or to the volume's top with "mnt/"
        bool refused;
    };
    const Case home[] = {
        {"data/Trash/files/x", true},
        {"data/Trash/files/folder/x", true},
        {"data/Trash/info/x", true},
        // Not at a volume's top: the temp folder is on the file system of the root.
        {".Trash-" + kUid + "/files/x", false},
    };
    const Case volume[] = {
        {"mnt/.Trash-" + kUid + "/files/x", true},
        {"mnt/.Trash-1234/files/deep/x", true},
        {"mnt/.Trash/" + kUid + "/files/x", true},
        {"mnt/.Trash/x", true},
        {"mnt/project/files/x", false},
    };
    const auto check = [&](const Case& c) {
        SCOPED_TRACE(c.where);
        const std::string path = m_tmp.WriteFile(c.where, "content");
        std::string reason;
        EXPECT_EQ(MoveChecked(path, reason), !c.refused) << reason;
        EXPECT_EQ(Exists(path), c.refused);
        if (c.refused) {
            EXPECT_EQ(reason, kInTrashReason);
        }
    };
    for (const Case& c : home)
        check(c);
    // The file refused there, and the one entry.
    EXPECT_EQ(Entries(HomeTrash() + "/info"), 2u);

    const ScratchMount mount(ScratchMount::Kind::Tmpfs, m_tmp.MakeDir("mnt"), "");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    m_tmp.MakeDir("mnt/project/info");
    for (const Case& c : volume)
        check(c);
    EXPECT_EQ(Entries(m_tmp / ("mnt/.Trash-" + kUid + "/info")), 1u);
}

// The rename into the trash fails (the file is immutable): its entry goes too.
TEST_F(Trash, FailedRenameLeavesNoEntry) {
    const std::string path = m_tmp.WriteFile("d/x", "kept");
    const int fd = ::open(path.c_str(), O_RDONLY);
    int flags = FS_IMMUTABLE_FL;
    const bool immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    std::string reason;
    const bool trashed = immutable && MoveChecked(path, reason);
    flags = 0;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    if (!immutable)
        GTEST_SKIP() << "the temp folder's file system cannot make a file immutable here";
    EXPECT_FALSE(trashed);
    EXPECT_EQ(reason, std::strerror(EPERM));
    EXPECT_EQ(Read(path), "kept");
    EXPECT_EQ(Entries(HomeTrash() + "/info"), 0u);
    EXPECT_EQ(Entries(HomeTrash() + "/files"), 0u);
}

// A folder on the file's path swapped for a link to another folder after the check: the file
// checked is moved, through the folder the check opened, and the file the path now leads to
// is left alone. The entry names where the file was.
TEST_F(Trash, FolderSwappedAfterTheCheckMovesTheFileChecked) {
    const std::string path = m_tmp.WriteFile("d/sub/f", "checked");
    const std::string unrelated = m_tmp.WriteFile("outside/f", "unrelated");
    const Checked checked = Check(path);
    fs::rename(m_tmp / "d/sub", m_tmp / "d/sub.old");
    fs::create_directory_symlink(m_tmp / "outside", m_tmp / "d/sub");
    std::string reason;
    ASSERT_TRUE(MoveToTrash(checked.file, checked.matched, path, reason)) << reason;
    EXPECT_EQ(Read(unrelated), "unrelated");
    EXPECT_FALSE(Exists(m_tmp / "d/sub.old/f"));
    EXPECT_EQ(Read(HomeTrash() + "/files/f"), "checked");
    EXPECT_TRUE(Read(HomeTrash() + "/info/f.trashinfo")
                    .starts_with("[Trash Info]\nPath=" + m_tmp.Path() + "/d/sub.old/f\n"));
}

// The file's name given to another file after the check: that one is put back, refused, and
// no entry is left.
TEST_F(Trash, NameGivenToAnotherFileIsPutBack) {
    const std::string path = m_tmp.WriteFile("d/f", "checked");
    const Checked checked = Check(path);
    fs::rename(m_tmp.WriteFile("d/other", "swapped in"), path);
    std::string reason;
    EXPECT_FALSE(MoveToTrash(checked.file, checked.matched, path, reason));
    EXPECT_EQ(reason, kChangedReason);
    EXPECT_EQ(Read(path), "swapped in");
    EXPECT_EQ(Entries(HomeTrash() + "/info"), 0u);
    EXPECT_EQ(Entries(HomeTrash() + "/files"), 0u);
}

} // namespace
