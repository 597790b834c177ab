/*
 * Checks checksums, sizes and comparisons on real files in a temporary folder. The CRC and size
 * calls return 1 for success and 0 for failure; CompareFiles returns 1 for identical, 0 for
 * different and -1 for undecided. Test subclasses override ReadBlock, through which the file
 * contents pass, to count reads, make them fail, stop the search or shrink a file midway. The
 * global g_bSearchActive must be nonzero for reading to go on, so the fixture raises it before
 * each test.
 */
#include "Crc32.h"

#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kBlock = CCrc32::kBlockSize;
// The read counts expected below rest on a sample of 20 blocks, ten for each half.
constexpr std::size_t kSample = static_cast<std::size_t>(CCrc32::kSampleSize);
constexpr std::size_t kHalf = kSample / 2;
// Put into the output strings before a call, so that a text left alone can be told from one that
// was written, even if written empty.
const std::string kUntouched = "untouched";

// Gives the same bytes for the same size and seed, so a failure can be repeated. The unsigned
// arithmetic wraps at 32 bits, which is well defined.
std::string Pattern(std::size_t size, unsigned seed = 1) {
    std::string bytes(size, '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x = x * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after a short run,
        // and repeating blocks could hide a block read twice or out of order.
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

// CRC-32 starts from all ones and inverts the end value, so no bytes at all give ~0xFFFFFFFF,
// written "00000000". Fold belongs to the class under test; the literal checksums in the content
// table are what tie it to the standard.
std::string CrcText(const CCrc32& crc, std::string_view bytes) {
    const std::uint32_t value =
        ~crc.Fold(0xFFFFFFFFu, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char text[16];
    std::snprintf(text, sizeof text, "%08" PRIX32, value);
    return text;
}

// Counts the blocks read; optionally clears the stop flag after a given number of them.
class CountingCrc32 : public CCrc32 {
public:
    // Mutable because ReadBlock is const but has to count.
    mutable int m_reads = 0;
    // The count only goes up from zero, so -1 never matches and no stop happens.
    int m_stopAfter = -1;
    bool m_failReads = false;

protected:
    long ReadBlock(CFileReader& file, unsigned char* buffer) const override {
        const long count = m_failReads ? -1 : CCrc32::ReadBlock(file, buffer);
        // The flag falls after the block was read, and the block is still returned. The caller
        // therefore meets the stop with valid data in hand, as when a user stops the search in the
        // middle of a read.
        if (++m_reads == m_stopAfter)
            g_bSearchActive = 0;
        return count;
    }
};

class Crc32FileTest : public testing::Test {
protected:
    // With the flag at 0 the reading calls give up at once, so every test here starts with a
    // running search. TearDown lowers it again so that no later test inherits it.
    void SetUp() override { g_bSearchActive = 1; }
    void TearDown() override { g_bSearchActive = 0; }

    TempDir m_dir;
    CountingCrc32 m_crc;
};

// A case's bytes are made when its test runs: made at registration they would be made in
// every test process, whichever test it runs.
struct ContentCase {
    const char* name;
    std::size_t size;
    const char* text;    // nullptr: Pattern(size)
    const char* crcText; // nullptr: the standard CRC-32 of the bytes, computed by the test
    // Equals size / kBlock + 1: kBlock - 1 bytes take 1 read, kBlock bytes take 2 and the whole
    // sample takes 21.
    int reads;

    std::string Bytes() const { return text ? std::string(text, size) : Pattern(size); }
};

class Crc32ContentTest : public Crc32FileTest, public testing::WithParamInterface<ContentCase> {};

// GetFullCrc and GetSampledCrc agree up to the sample size; every file takes one read more
// than its whole blocks, the last being short or empty.
TEST_P(Crc32ContentTest, FullAndSampledCrcOfWholeFile) {
    const ContentCase& c = GetParam();
    const std::string bytes = c.Bytes();
    const std::string path = m_dir.WriteFile("f", bytes);
    const std::string expected = c.crcText ? c.crcText : CrcText(m_crc, bytes);
    for (bool sampled : {false, true}) {
        std::string crcText = kUntouched, sizeText = kUntouched;
        // The fixture's counter keeps running across calls, so it is reset for each of the two
        // passes.
        m_crc.m_reads = 0;
        const int result = sampled ? m_crc.GetSampledCrc(path, crcText, sizeText)
                                   : m_crc.GetFullCrc(path, crcText, sizeText);
        EXPECT_EQ(result, 1) << sampled;
        EXPECT_EQ(crcText, expected) << sampled;
        EXPECT_EQ(sizeText, std::to_string(bytes.size())) << sampled;
        EXPECT_EQ(m_crc.m_reads, c.reads) << sampled;
    }
}

// The short texts carry known checksums. The sizes around one block catch errors at the boundary:
// a file of exactly one block needs a second, empty read before its end is known.
INSTANTIATE_TEST_SUITE_P(
    Files, Crc32ContentTest,
    testing::Values(ContentCase{"Empty", 0, "", "00000000", 1},
                    ContentCase{"Abc", 3, "abc", "352441C2", 1},
                    ContentCase{"Digits", 9, "123456789", "CBF43926", 1},
                    ContentCase{"OneBlockLess1", kBlock - 1, nullptr, nullptr, 1},
                    ContentCase{"OneBlock", kBlock, nullptr, nullptr, 2},
                    ContentCase{"OneBlockMore1", kBlock + 1, nullptr, nullptr, 2},
                    ContentCase{"WholeSample", kSample, nullptr, nullptr, 21}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

TEST_F(Crc32FileTest, LargerThanSampleCoversFirstAndLastHalfOnly) {
    for (std::size_t size : {kSample + 1, kSample + kBlock, std::size_t{1000000}}) {
        std::string bytes = Pattern(size);
        const std::string path = m_dir.WriteFile("big", bytes);
        std::string crcText, sizeText;
        m_crc.m_reads = 0;
        ASSERT_EQ(m_crc.GetSampledCrc(path, crcText, sizeText), 1);
        // The expected value is the checksum of both halves joined as one run of bytes. For
        // kSample + 1 bytes this leaves out a single byte in the middle.
        EXPECT_EQ(crcText, CrcText(m_crc, bytes.substr(0, kHalf) + bytes.substr(size - kHalf)))
            << size;
        EXPECT_EQ(sizeText, std::to_string(size));
        // Ten blocks per half and no extra read for the end, whatever the file size.
        EXPECT_EQ(m_crc.m_reads, 20) << size;

        std::string fullText;
        ASSERT_EQ(m_crc.GetFullCrc(path, fullText, sizeText), 1);
        EXPECT_EQ(fullText, CrcText(m_crc, bytes)) << size;
    }
}

TEST_F(Crc32FileTest, UncoveredMiddleByteChangesFullCrcAndComparisonOnly) {
    const std::string bytes = Pattern(kSample + 1);
    std::string changed = bytes;
    // The file has kSample + 1 bytes. The first half covers indexes 0 to kHalf - 1 and the last
    // starts at size - kHalf, which is kHalf + 1, so index kHalf is the one byte no sample sees.
    // XOR with a nonzero value is sure to change it.
    changed[kHalf] = static_cast<char>(changed[kHalf] ^ 0x5A);
    const std::string a = m_dir.WriteFile("a", bytes);
    const std::string b = m_dir.WriteFile("b", changed);

    std::string crcA, crcB, size;
    ASSERT_EQ(m_crc.GetSampledCrc(a, crcA, size), 1);
    ASSERT_EQ(m_crc.GetSampledCrc(b, crcB, size), 1);
    // Equal sampled checksums therefore do not prove equal files; the full checksum or
    // CompareFiles has to decide.
    EXPECT_EQ(crcA, crcB);
    ASSERT_EQ(m_crc.GetFullCrc(a, crcA, size), 1);
    ASSERT_EQ(m_crc.GetFullCrc(b, crcB, size), 1);
    EXPECT_NE(crcA, crcB);
    EXPECT_EQ(m_crc.CompareFiles(a, b), 0);
}

TEST_F(Crc32FileTest, GetSizeTextAndFileStatus) {
    const std::string path = m_dir.WriteFile("f", Pattern(12345));
    std::string sizeText = kUntouched;
    EXPECT_EQ(m_crc.GetSizeText(path, sizeText), 1);
    EXPECT_EQ(sizeText, "12345");
    EXPECT_EQ(m_crc.GetSizeText(m_dir.WriteFile("e", ""), sizeText), 1);
    EXPECT_EQ(sizeText, "0");

    FileStatus status, linked;
    ASSERT_EQ(m_crc.GetFileStatus(path.c_str(), status), 1);
    EXPECT_EQ(status.size, 12345);
    EXPECT_TRUE(status.isRegular);
    // A hard link is a second name for the same file, so device and inode together must match.
    ASSERT_EQ(::link(path.c_str(), (m_dir / "hard").c_str()), 0);
    ASSERT_EQ(m_crc.GetFileStatus((m_dir / "hard").c_str(), linked), 1);
    EXPECT_EQ(linked.device, status.device);
    EXPECT_EQ(linked.inode, status.inode);
    EXPECT_EQ(linked.mtimeNs, status.mtimeNs);
    EXPECT_EQ(m_crc.GetFileStatus((m_dir / "missing").c_str(), status), 0);
}

TEST_F(Crc32FileTest, CompareFilesResults) {
    // Three full blocks and 5 bytes more, so the changed last byte lies in a short fourth block
    // and is found only by reading to the end.
    const std::string bytes = Pattern(3 * kBlock + 5);
    std::string lastDiffers = bytes;
    lastDiffers.back() = static_cast<char>(lastDiffers.back() ^ 1);
    std::string firstDiffers = bytes;
    firstDiffers.front() = static_cast<char>(firstDiffers.front() ^ 1);
    const std::string a = m_dir.WriteFile("a", bytes);
    const struct {
        const char* name;
        std::string pathA, pathB;
        int expected;
    } cases[] = {
        {"same content", a, m_dir.WriteFile("same", bytes), 1},
        {"itself", a, a, 1},
        {"two empty files", m_dir.WriteFile("e1", ""), m_dir.WriteFile("e2", ""), 1},
        {"last byte differs", a, m_dir.WriteFile("last", lastDiffers), 0},
        {"first byte differs", a, m_dir.WriteFile("first", firstDiffers), 0},
        {"sizes differ", a, m_dir.WriteFile("short", bytes.substr(1)), 0},
        {"A missing", m_dir / "missing", a, -1},
        {"B missing", a, m_dir / "missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_crc.CompareFiles(c.pathA, c.pathB), c.expected) << c.name;
}

TEST_F(Crc32FileTest, TwoEmptyFilesCompareAfterOneReadEach) {
    EXPECT_EQ(m_crc.CompareFiles(m_dir.WriteFile("e1", ""), m_dir.WriteFile("e2", "")), 1);
    // The first read of each file comes back empty, and both ending together settles the result.
    EXPECT_EQ(m_crc.m_reads, 2);
}

// The failure table: what each operation returns and which texts it has written.
struct FailureCase {
    const char* name;
    // Makes the path that fails; an empty result skips the row (the reason is given).
    std::string (*make)(const TempDir& dir, std::string& skipReason);
    // False only when the path does not exist; then even the size text stays as it was.
    bool statusKnown;       // the size text is written before the failure
    bool failReads = false; // every read fails
};

class Crc32FailureTest : public Crc32FileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(Crc32FailureTest, FollowsTheFailureTable) {
    std::string skipReason;
    const std::string path = GetParam().make(m_dir, skipReason);
    if (path.empty())
        GTEST_SKIP() << skipReason;
    // Empty like the failing files, so a difference in size cannot settle the comparison before
    // the failure is met.
    const std::string good = m_dir.WriteFile("good", "");
    m_crc.m_failReads = GetParam().failReads;
    // Each path made here has size 0, and for a link that is the size of its target. A new row
    // with a file that is not empty would need its own expected size.
    const std::string expectedSize = GetParam().statusKnown ? "0" : kUntouched;
    std::string crcText = kUntouched, sizeText = kUntouched;
    EXPECT_EQ(m_crc.GetFullCrc(path, crcText, sizeText), 0);
    EXPECT_EQ(crcText, kUntouched);
    EXPECT_EQ(sizeText, expectedSize);
    // The call before may have written "0", which would hide a next call that writes nothing.
    sizeText = kUntouched;
    EXPECT_EQ(m_crc.GetSampledCrc(path, crcText, sizeText), 0);
    EXPECT_EQ(crcText, kUntouched);
    EXPECT_EQ(sizeText, expectedSize);
    sizeText = kUntouched;
    // Asking for the size reads no contents, so it succeeds even where the checksums fail.
    EXPECT_EQ(m_crc.GetSizeText(path, sizeText), GetParam().statusKnown ? 1 : 0);
    EXPECT_EQ(sizeText, expectedSize);
    // A file that cannot be read gives -1 in either position, never 0, because nothing is known
    // about its contents.
    EXPECT_EQ(m_crc.CompareFiles(path, good), -1);
    EXPECT_EQ(m_crc.CompareFiles(good, path), -1);
}

std::string MakeMissing(const TempDir& dir, std::string&) {
    return dir / "missing";
}

std::string MakeNoPermission(const TempDir& dir, std::string& skipReason) {
    const std::string path = dir.WriteFile("locked", "");
    ::chmod(path.c_str(), 0);
    // Tries the opening for real, since root can read the file in spite of its mode. Its status
    // stays available in both cases, because that needs no permission on the file itself.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        skipReason = "permissions do not stop this user (root) from reading; the FIFO and "
                     "read-failure rows cover the same outcomes";
        return {};
    }
    return path;
}

// Opening a FIFO for reading waits for a writer: it must be refused, never waited on.
std::string MakeFifo(const TempDir& dir, std::string&) {
    const std::string path = dir / "fifo";
    return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
}

// The path is a good one; the row that uses it fails through failReads instead.
std::string MakeEmptyFile(const TempDir& dir, std::string&) {
    return dir.WriteFile("empty", "");
}

// A link is never read through, even to a regular file: the scan lists no links, so a link is
// something swapped in since (a link to /dev/zero would give bytes without end).
std::string MakeLinkToFile(const TempDir& dir, std::string&) {
    const std::string path = dir / "link";
    return ::symlink(dir.WriteFile("target", "").c_str(), path.c_str()) == 0 ? path : std::string();
}

std::string MakeLinkToDevZero(const TempDir& dir, std::string&) {
    const std::string path = dir / "zero";
    return ::symlink("/dev/zero", path.c_str()) == 0 ? path : std::string();
}

INSTANTIATE_TEST_SUITE_P(Failures, Crc32FailureTest,
                         testing::Values(FailureCase{"Missing", MakeMissing, false},
                                         FailureCase{"NoPermission", MakeNoPermission, true},
                                         FailureCase{"Fifo", MakeFifo, true},
                                         FailureCase{"ReadFails", MakeEmptyFile, true, true},
                                         FailureCase{"LinkToAFile", MakeLinkToFile, true},
                                         FailureCase{"LinkToDevZero", MakeLinkToDevZero, true}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Crc32FileTest, StopBeforeTheCallReadsNothing) {
    const std::string path = m_dir.WriteFile("f", "abc");
    g_bSearchActive = 0;
    std::string crcText = kUntouched, sizeText;
    EXPECT_EQ(m_crc.GetFullCrc(path, crcText, sizeText), 0);
    // The size is written before the stop is noticed, but no block is read.
    EXPECT_EQ(sizeText, "3");
    EXPECT_EQ(m_crc.GetSampledCrc(path, crcText, sizeText), 0);
    EXPECT_EQ(m_crc.CompareFiles(path, path), -1);
    EXPECT_EQ(crcText, kUntouched);
    EXPECT_EQ(m_crc.m_reads, 0);
}

// A stop that arrives while a large file is being read ends the call after that block.
TEST_F(Crc32FileTest, StopDuringALargeReadEndsAfterTheCurrentBlock) {
    // Larger than the sample, so both checksum calls have many blocks to go. Both files get the
    // same bytes, so an uninterrupted comparison would return 1 and -1 can only come from the
    // stop.
    const std::string bytes = Pattern(1000000);
    const std::string a = m_dir.WriteFile("a", bytes);
    const std::string b = m_dir.WriteFile("b", bytes);
    const struct {
        const char* name;
        int (*run)(const CCrc32&, const std::string&, const std::string&);
        int expected;
        int reads;
    } cases[] = {
        {"GetFullCrc",
         [](const CCrc32& c, const std::string& p, const std::string&) {
             std::string crc, size;
             return c.GetFullCrc(p, crc, size);
         },
         0, 1},
        {"GetSampledCrc",
         [](const CCrc32& c, const std::string& p, const std::string&) {
             std::string crc, size;
             return c.GetSampledCrc(p, crc, size);
         },
         0, 1},
        {"CompareFiles after A's block",
         [](const CCrc32& c, const std::string& p, const std::string& q) {
             return c.CompareFiles(p, q);
         },
         -1, 2},
    };
    for (const auto& c : cases) {
        // The case before left the flag at 0, so it is raised again.
        g_bSearchActive = 1;
        m_crc.m_reads = 0;
        // The first read lowers the flag. A checksum call ends there with 1 read, while
        // CompareFiles still reads the matching block of the second file and ends with 2.
        m_crc.m_stopAfter = 1;
        EXPECT_EQ(c.run(m_crc, a, b), c.expected) << c.name;
        EXPECT_EQ(m_crc.m_reads, c.reads) << c.name;
    }
}

// A file that shrinks after its size was taken: one file ending while the other still gives
// bytes proves nothing, so the pair stays undecided instead of "identical".
class ShrinkingCrc32 : public CCrc32 {
public:
    // Path of the file to cut to nothing; empty means no file is touched.
    std::string m_shrink;

protected:
    long ReadBlock(CFileReader& file, unsigned char* buffer) const override {
        // Cuts the file before each read, by which time its size has been taken. Repeating it
        // changes nothing more.
        if (!m_shrink.empty() && ::truncate(m_shrink.c_str(), 0) != 0)
            return -1;
        return CCrc32::ReadBlock(file, buffer);
    }
};

TEST_F(Crc32FileTest, FileChangedUnderComparisonIsUndecided) {
    const std::string bytes = Pattern(100);
    ShrinkingCrc32 crc;
    crc.m_shrink = m_dir.WriteFile("a", bytes);
    // Both files start with 100 bytes, so their sizes agree. Then the first read of "a" finds
    // nothing while "b" still gives its bytes.
    EXPECT_EQ(crc.CompareFiles(crc.m_shrink, m_dir.WriteFile("b", bytes)), -1);
}

} // namespace
