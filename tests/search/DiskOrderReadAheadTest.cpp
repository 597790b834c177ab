#include "DiskOrderReadAhead.h"
#include "FileReader.h"
#include "SearchFlags.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <mutex>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// The names of the files of one folder as they are read (or, watching IN_OPEN, opened), each
// run of events on one file once.
class ReadWatch {
public:
    explicit ReadWatch(const std::string& folder, std::uint32_t events = IN_ACCESS)
        : m_fd(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(m_fd, folder.c_str(), events);
    }
    ~ReadWatch() { ::close(m_fd); }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool Works() const { return m_fd >= 0; }
    // Every read since the last call.
    const std::vector<std::string>& Reads() {
        alignas(inotify_event) char buffer[65536];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && (m_reads.empty() || m_reads.back() != event->name))
                    m_reads.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return m_reads;
    }

private:
    int m_fd;
    std::vector<std::string> m_reads;
};

struct File {
    std::string name;
    std::string path;
    FileStatus status;
};

// The files, made in order and then written in an order of their own, each flushed as it is
// written, so that their blocks lie in an order that is neither their inodes' nor the order
// they are made in.
std::vector<File> PlacedFiles(const TempDir& dir, int count, std::size_t size) {
    std::vector<File> files;
    for (int n = 0; n < count; ++n) {
        const std::string name = "f" + std::to_string(n);
        files.push_back({name, dir.WriteFile(name, ""), {}});
    }
    std::vector<File*> writeOrder;
    for (File& file : files)
        writeOrder.push_back(&file);
    std::shuffle(writeOrder.begin(), writeOrder.end(), std::mt19937(11));
    for (File* file : writeOrder) {
        const int fd = ::open(file->path.c_str(), O_WRONLY);
        const std::string bytes(size, 'x');
        EXPECT_EQ(::write(fd, bytes.data(), size), static_cast<ssize_t>(size));
        ::fsync(fd);
        struct stat st;
        ::fstat(fd, &st);
        file->status = StatusOf(st);
        ::close(fd);
    }
    return files;
}

std::vector<File> WriteFiles(const TempDir& dir, int count, std::size_t size) {
    std::vector<File> files;
    for (int n = 0; n < count; ++n) {
        const std::string name = "f" + std::to_string(n);
        files.push_back({name, dir.WriteFile(name, std::string(size, 'x')), {}});
        struct stat st;
        ::stat(files.back().path.c_str(), &st);
        files.back().status = StatusOf(st);
    }
    return files;
}

// Where the file system says a file's first block is, or its inode where it does not say.
std::tuple<bool, std::uint64_t> Placement(const File& file) {
    const int fd = ::open(file.path.c_str(), O_RDONLY);
    alignas(fiemap) unsigned char request[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(request);
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_extent_count = 1;
    const bool mapped = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0 && map->fm_mapped_extents == 1 &&
                        (map->fm_extents[0].fe_flags & FIEMAP_EXTENT_UNKNOWN) == 0;
    ::close(fd);
    return mapped ? std::tuple(false, static_cast<std::uint64_t>(map->fm_extents[0].fe_physical))
                  : std::tuple(true, static_cast<std::uint64_t>(file.status.inode));
}

class DiskOrderReadAhead : public ::testing::Test {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }

    CDiskOrderReadAhead::Target TargetOf(const std::vector<File>& files) {
        return [&files](std::uint32_t k, const char*& path, FileStatus& expected) {
            path = files[k].path.c_str();
            expected = files[k].status;
            return true;
        };
    }
};

// Files wanted in an order of their own are read in the order they lie on disk.
TEST_F(DiskOrderReadAhead, ReadsAWindowInItsOrderOnDisk) {
    TempDir dir;
    ReadWatch watch(dir.Path());
    ASSERT_TRUE(watch.Works());
    std::vector<File> files = PlacedFiles(dir, 40, 20000);
    std::shuffle(files.begin(), files.end(), std::mt19937(5));
    {
        CDiskOrderReadAhead readAhead(static_cast<std::uint32_t>(files.size()), TargetOf(files), 0);
        readAhead.Await(static_cast<std::uint32_t>(files.size() - 1));
    }
    std::vector<File> onDisk = files;
    std::stable_sort(onDisk.begin(), onDisk.end(),
                     [](const File& a, const File& b) { return Placement(a) < Placement(b); });
    std::vector<std::string> expected;
    for (const File& file : onDisk)
        expected.push_back(file.name);
    EXPECT_EQ(watch.Reads(), expected);
}

// Whatever a file has become since its size was read, the read-ahead neither hangs on it nor
// reads it, and the reader gets every file only once its window has been read; here over more
// bytes than one window holds, with files not to be read ahead among them.
TEST_F(DiskOrderReadAhead, HasReadEachFileWhenTheReaderGetsThere) {
    TempDir dir;
    ReadWatch watch(dir.Path());
    ASSERT_TRUE(watch.Works());
    std::vector<File> files = WriteFiles(dir, 1040, CDiskOrderReadAhead::kMostBytes / 1000);
    // A FIFO in place of one file, another gone, another longer than it was, a link to
    // /dev/zero in place of another.
    ::unlink(files[3].path.c_str());
    ASSERT_EQ(::mkfifo(files[3].path.c_str(), 0600), 0);
    ::unlink(files[5].path.c_str());
    dir.WriteFile(files[7].name, "longer now");
    ::unlink(files[9].path.c_str());
    ASSERT_EQ(::symlink("/dev/zero", files[9].path.c_str()), 0);
    const auto changed = [](std::uint32_t k) { return k == 3 || k == 5 || k == 7 || k == 9; };
    const auto notToRead = [](std::uint32_t k) { return k % 100 == 50; };

    CDiskOrderReadAhead readAhead(
        static_cast<std::uint32_t>(files.size()),
        [&](std::uint32_t k, const char*& path, FileStatus& expected) {
            path = files[k].path.c_str();
            expected = files[k].status;
            return !notToRead(k);
        },
        0);
    for (std::uint32_t k = 0; k < files.size(); ++k) {
        readAhead.Await(k);
        const std::vector<std::string>& reads = watch.Reads();
        const bool read = std::find(reads.begin(), reads.end(), files[k].name) != reads.end();
        EXPECT_EQ(read, !changed(k) && !notToRead(k)) << k;
    }
}

// Holds the read-ahead's thread in its target until opened, or for ten seconds at most, so that
// a read-ahead that waits for it fails the test instead of hanging it.
class Gate {
public:
    void Hold() {
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
        m_passed = true;
    }
    void AwaitArrival() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_arrived; });
    }
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool Passed() {
        std::lock_guard lock(m_mutex);
        return m_passed;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_arrived = false;
    bool m_open = false;
    bool m_passed = false;
};

// Waits for the thread of this process to end; false when it still runs after ten seconds.
bool ThreadEnds(pid_t thread) {
    const std::string task = "/proc/self/task/" + std::to_string(thread);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::access(task.c_str(), F_OK) == 0) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A stopped run's reader waits on nothing, not even on a read-ahead held up in the middle of a
// window; and the read-ahead ends with the run, opening no file after the stop, its thread gone
// before it is told to quit although the reader will never reach the windows it has left.
TEST_F(DiskOrderReadAhead, EndsWhenTheRunIsStopped) {
    TempDir dir;
    const std::vector<File> files = WriteFiles(dir, 3, 10);
    ReadWatch opens(dir.Path(), IN_OPEN);
    ASSERT_TRUE(opens.Works());
    // Each file counts as a whole sample, so that a window holds a couple of hundred of them:
    // three windows and a bit.
    constexpr auto kCount = static_cast<std::uint32_t>(
        3 * (CDiskOrderReadAhead::kMostBytes / CFileReader::kSampleSize + 1));
    Gate gate;
    std::atomic<pid_t> thread{0};
    CDiskOrderReadAhead readAhead(
        kCount,
        [&](std::uint32_t k, const char*& path, FileStatus& expected) {
            if (k == 0) {
                thread.store(::gettid());
                gate.Hold();
            }
            path = files[k % files.size()].path.c_str();
            expected = files[k % files.size()].status;
            expected.size = CFileReader::kSampleSize;
            return true;
        },
        0);
    gate.AwaitArrival();
    g_bSearchActive.store(0);
    readAhead.Await(0);
    EXPECT_FALSE(gate.Passed()) << "the reader waited for the read-ahead";
    gate.Open();
    EXPECT_TRUE(ThreadEnds(thread.load())) << "the read-ahead's thread goes on after the stop";
    EXPECT_EQ(opens.Reads(), std::vector<std::string>{});
}

} // namespace
