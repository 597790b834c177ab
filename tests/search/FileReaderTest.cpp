#include "FileReader.h"
#include "RecordLists.h"

#include "MatchFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Append(const std::string& path, std::size_t count) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    const std::string more(count, 'z');
    EXPECT_EQ(::write(fd, more.data(), more.size()), static_cast<ssize_t>(more.size()));
    ::close(fd);
}

// What can happen to a listed file between the size pass and its read; `partner` is the other
// file of its pair.
struct Swap {
    const char* name;
    void (*apply)(const std::string& path, const std::string& partner);
    bool stillReadable;
};

const Swap kSwaps[] = {
    {"Untouched", [](const std::string&, const std::string&) {}, true},
    {"Fifo",
     [](const std::string& path, const std::string&) {
         ASSERT_EQ(::unlink(path.c_str()), 0);
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
     },
     false},
    {"LinkToDevZero",
     [](const std::string& path, const std::string&) {
         ASSERT_EQ(::unlink(path.c_str()), 0);
         ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
     },
     false},
    {"BiggerFileRenamedOver",
     [](const std::string& path, const std::string&) {
         const std::string bigger = path + ".new";
         FILE* out = std::fopen(bigger.c_str(), "wb");
         ASSERT_NE(out, nullptr);
         const std::string bytes = Pattern(1 << 20, 99);
         std::fwrite(bytes.data(), 1, bytes.size(), out);
         std::fclose(out);
         ASSERT_EQ(::rename(bigger.c_str(), path.c_str()), 0);
     },
     false},
    {"GrownInPlace", [](const std::string& path, const std::string&) { Append(path, 5000); },
     false},
    {"LinkToItsPartner",
     [](const std::string& path, const std::string& partner) {
         ASSERT_EQ(::unlink(path.c_str()), 0);
         ASSERT_EQ(::symlink(partner.c_str(), path.c_str()), 0);
     },
     false},
};

class FileReaderSwaps : public ::testing::TestWithParam<Swap> {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }

    TempDir m_dir;
};

// The reader opens a file only while it is the file its status describes.
TEST_P(FileReaderSwaps, OpensOnlyTheFileTheStatusDescribes) {
    const std::string a = m_dir.WriteFile("a", Pattern(100, 1));
    const std::string b = m_dir.WriteFile("b", Pattern(100, 1));
    CCrc32 crc;
    FileStatus status;
    ASSERT_TRUE(crc.GetFileStatus(b.c_str(), status));
    GetParam().apply(b, a);
    CFileReader reader;
    EXPECT_EQ(reader.Open(b.c_str(), status), GetParam().stillReadable);
}

// A reporter that changes a file when the size pass reports its last file, the moment between
// the status of every file and the first read of any.
class SwappingReporter : public RecordingReporter {
public:
    std::int64_t m_lastOfSizePass = 0;
    std::function<void()> m_swap;
    void SetPos64(std::int64_t count) override {
        RecordingReporter::SetPos64(count);
        if (m_swap && count == m_lastOfSizePass)
            std::exchange(m_swap, nullptr)();
    }
};

// Whichever file of a pair is swapped, with bytes kept from the checksum or compared from the
// files, whole or sampled, fast or not: a swapped file is never half of a pair, and the run
// ends.
TEST_P(FileReaderSwaps, SwappedFileIsNeverAPairAndTheRunEnds) {
    const std::size_t sizes[] = {100, 100000, 400000};
    for (const std::size_t size : sizes)
        for (const int fast : {0, 1})
            for (const int swapped : {0, 1}) {
                SCOPED_TRACE(testing::Message() << size << " bytes, fast " << fast << ", file "
                                                << swapped << " swapped");
                TempDir dir;
                const std::string bytes = Pattern(size, 2);
                const std::string paths[] = {dir.WriteFile("one/s1", bytes),
                                             dir.WriteFile("two/s2", bytes)};
                SwappingReporter reporter;
                reporter.m_lastOfSizePass = 2;
                reporter.m_swap = [&] { GetParam().apply(paths[swapped], paths[1 - swapped]); };
                CSearchCore core(reporter);
                core.m_saFiles = Packed({paths[0], paths[1]});
                core.m_nFilesFound = 2;
                core.m_bFastCrc = fast;
                core.FindDuplicates();
                EXPECT_EQ(reporter.m_swap, nullptr);
                EXPECT_EQ(core.m_nDuplicates, GetParam().stillReadable ? 1 : 0);
                EXPECT_EQ(core.RecordCount(), GetParam().stillReadable ? 1u : 0u);
                EXPECT_EQ(core.m_nUnaccessible, 0);
            }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReaderSwaps, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }

    FileStatus StatusOf(const std::string& path) const {
        FileStatus status;
        EXPECT_TRUE(m_crc.GetFileStatus(path.c_str(), status));
        return status;
    }

    TempDir m_dir;
    CCrc32 m_crc;
};

// Bytes written after the file was opened lie past its recorded size: never read.
TEST_F(FileReaderTest, ReadsStopAtTheRecordedSize) {
    for (const std::size_t size : {0u, 100u, 16384u, 40000u}) {
        SCOPED_TRACE(size);
        const std::string path = m_dir.WriteFile("f" + std::to_string(size), Pattern(size, 3));
        CFileReader reader;
        ASSERT_TRUE(reader.Open(path.c_str(), StatusOf(path)));
        Append(path, 70000);
        unsigned char buffer[CFileReader::kBlockSize];
        std::size_t total = 0;
        long count;
        while ((count = reader.ReadBlock(buffer)) > 0)
            total += static_cast<std::size_t>(count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(total, size);
    }
}

TEST_F(FileReaderTest, AStopEndsARead) {
    const std::string path = m_dir.WriteFile("f", Pattern(40000, 4));
    CFileReader reader;
    ASSERT_TRUE(reader.Open(path.c_str(), StatusOf(path)));
    g_bSearchActive.store(0);
    unsigned char buffer[CFileReader::kBlockSize];
    EXPECT_EQ(reader.ReadBlock(buffer), -1);
}

} // namespace
