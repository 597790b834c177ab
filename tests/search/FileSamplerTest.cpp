/*
 * Checks the sampler on real files: a checksum that leaves out part of a large file, a hash over
 * the whole file, and a comparison that ends as identical, different or undecided. Calls take a
 * path together with a status, which StatusOf fetches just before, so a test can also pass a
 * status that does not fit the file. The checksum is held against the one m_crcTable computes
 * itself, the hash against ContentHashOf over the same bytes in memory. Reads depend on the shared
 * flag g_bSearchActive, so a test clears it only after the reads that are meant to succeed.
 */
#include "FileSampler.h"

#include "MatchFixture.h"

#include <cstdio>

namespace {

// The file's status as the size pass takes it.
FileStatus StatusOf(const CSearchCore& core, const std::string& path) {
    // The result of the lookup is dropped: for a missing path the status goes on as the call left
    // it, and the sampler has to cope with it.
    FileStatus status;
    core.m_crcTable.GetFileStatus(path.c_str(), status);
    return status;
}

// Both TEST_P bodies, the checksum one and the full hash one further down, run once for each size
// in the Edges list.
class FileSamplerSizes : public MatchFixture, public ::testing::WithParamInterface<std::size_t> {};

// At the block and sample edges the sampled checksum equals the checksum object's own.
TEST_P(FileSamplerSizes, ChecksumEqualsTheChecksumObjects) {
    const std::size_t size = GetParam();
    const std::string path = m_tree.WriteFile("f", Pattern(size, 1));
    CFileSampler sampler(m_core.m_crcTable);
    std::uint32_t crc = 0;
    ASSERT_TRUE(sampler.SampledCrc(path.c_str(), StatusOf(m_core, path), crc));
    std::string crcText, sizeText;
    ASSERT_EQ(m_core.m_crcTable.GetSampledCrc(path, crcText, sizeText), 1);
    // Eight hexadecimal digits and the terminating zero.
    char mine[9];
    std::snprintf(mine, sizeof mine, "%08X", crc);
    EXPECT_EQ(mine, crcText);
}

// The sizes step over 16384, over 327680 (twice 163840, which is itself ten times 16384) and end
// one byte past three times 163840; 0 and 1 cover the empty and the smallest file.
INSTANTIATE_TEST_SUITE_P(Edges, FileSamplerSizes,
                         ::testing::Values(0, 1, 16383, 16384, 16385, 163840, 327679, 327680,
                                           327681, 163840 * 3 + 1));

TEST_F(MatchFixture, SampledChecksumSkipsTheMiddleOfALargeFile) {
    // With 327681 bytes, the byte at offset 163840 has exactly 163840 bytes on each side of it.
    // Changing that one byte must leave the checksum as it was, so this is the smallest gap
    // between the two ends.
    const std::string bytes = Pattern(327681, 2);
    CFileSampler sampler(m_core.m_crcTable);
    std::uint32_t a = 0, b = 0;
    const std::string pathA = m_tree.WriteFile("a", bytes);
    const std::string pathB = m_tree.WriteFile("b", Changed(bytes, 163840));
    ASSERT_TRUE(sampler.SampledCrc(pathA.c_str(), StatusOf(m_core, pathA), a));
    ASSERT_TRUE(sampler.SampledCrc(pathB.c_str(), StatusOf(m_core, pathB), b));
    EXPECT_EQ(a, b);
}

TEST_F(MatchFixture, CompareTellsIdenticalDifferentAndUndecided) {
    const std::string bytes = Pattern(40000, 3);
    const std::string a = m_tree.WriteFile("a", bytes);
    struct Case {
        const char* name;
        std::string other;
        Comparison expected;
    };
    // Only files of equal length that can both be read give a verdict. The longer file, 40001
    // bytes against 40000, is expected to be Undecided and not Different, just like a missing file
    // or a folder.
    const Case cases[] = {
        {"identical", m_tree.WriteFile("same", bytes), Comparison::Identical},
        {"first byte", m_tree.WriteFile("first", Changed(bytes, 0)), Comparison::Different},
        {"last byte", m_tree.WriteFile("last", Changed(bytes, bytes.size() - 1)),
         Comparison::Different},
        {"middle byte", m_tree.WriteFile("middle", Changed(bytes, 20000)), Comparison::Different},
        {"longer", m_tree.WriteFile("longer", bytes + "x"), Comparison::Undecided},
        {"missing", (m_tree / "missing"), Comparison::Undecided},
        {"folder", m_tree.MakeDir("folder"), Comparison::Undecided},
    };
    const std::string e1 = m_tree.WriteFile("e1", ""), e2 = m_tree.WriteFile("e2", "");
    // Read a block at a time, in pieces that do not divide the size, and whole at once.
    for (const std::size_t chunk :
         {CFileReader::kBlockSize, std::size_t{7000}, std::size_t{1} << 20}) {
        // One sampler goes through every case, so nothing left over from a difference or a failed
        // read may affect the next result. In pieces of 7000 the 40000 bytes make five full pieces
        // and a last one of 5000.
        CFileSampler sampler(m_core.m_crcTable, chunk);
        for (const Case& c : cases)
            EXPECT_EQ(sampler.Compare(a.c_str(), StatusOf(m_core, a), c.other.c_str(),
                                      StatusOf(m_core, c.other)),
                      c.expected)
                << c.name << ", read " << chunk << " bytes at a time";
        // Two empty files have no bytes to compare and still count as identical, even right after
        // the failed comparisons above.
        EXPECT_EQ(
            sampler.Compare(e1.c_str(), StatusOf(m_core, e1), e2.c_str(), StatusOf(m_core, e2)),
            Comparison::Identical);
    }
}

TEST_F(MatchFixture, StoppedReadsFailAndStoppedComparisonsAreUndecided) {
    const std::string bytes = Pattern(50000, 4);
    const std::string a = m_tree.WriteFile("a", bytes), b = m_tree.WriteFile("b", bytes);
    CFileSampler sampler(m_core.m_crcTable);
    // The two files hold the same bytes, so only the stop can make their comparison undecided.
    g_bSearchActive.store(0);
    std::uint32_t crc = 0;
    EXPECT_FALSE(sampler.SampledCrc(a.c_str(), StatusOf(m_core, a), crc));
    EXPECT_EQ(sampler.Compare(a.c_str(), StatusOf(m_core, a), b.c_str(), StatusOf(m_core, b)),
              Comparison::Undecided);
}

// The whole file is hashed, through the same blocks, so the hash equals that of its bytes at
// once, and a large file's middle counts.
TEST_P(FileSamplerSizes, FullHashIsTheHashOfTheWholeFile) {
    const std::size_t size = GetParam();
    const std::string bytes = Pattern(size, 5);
    CFileSampler sampler(m_core.m_crcTable);
    ContentHash hash;
    const std::string f = m_tree.WriteFile("f", bytes);
    ASSERT_TRUE(sampler.FullHash(f.c_str(), StatusOf(m_core, f), hash));
    EXPECT_EQ(hash, ContentHashOf(reinterpret_cast<const unsigned char*>(bytes.data()), size));
    // An empty file has no byte to change for the second half.
    if (size == 0)
        return;
    ContentHash other;
    // For size 327681 this is offset 163840, the very byte the sampled checksum leaves out.
    const std::string g = m_tree.WriteFile("g", Changed(bytes, size / 2));
    ASSERT_TRUE(sampler.FullHash(g.c_str(), StatusOf(m_core, g), other));
    EXPECT_NE(hash, other);
}

// A file that is no longer the file its status describes, or cannot be read whole, has no
// hash, and the hash given is left as it was.
TEST_F(MatchFixture, FullHashFailsForAFileThatCannotBeReadWholeAtItsSize) {
    const std::string bytes = Pattern(20000, 6);
    const std::string path = m_tree.WriteFile("f", bytes);
    struct Case {
        const char* name;
        std::string path;
        std::int64_t size;
    };
    // The file really has 20000 bytes; the sizes claimed are one less, 3616 (short by one block of
    // 16384) and one more.
    const Case cases[] = {
        {"longer than its size", path, 19999},       {"longer by a block", path, 20000 - 16384},
        {"shorter than its size", path, 20001},      {"missing", (m_tree / "missing"), 20000},
        {"folder", m_tree.MakeDir("folder"), 20000},
    };
    CFileSampler sampler(m_core.m_crcTable);
    const ContentHash untouched{1, 2};
    for (const Case& c : cases) {
        ContentHash hash = untouched;
        // Only the size is overwritten, so in the first three cases it is the one thing in the
        // status that does not fit the file.
        FileStatus status = StatusOf(m_core, c.path);
        status.size = c.size;
        EXPECT_FALSE(sampler.FullHash(c.path.c_str(), status, hash)) << c.name;
        EXPECT_EQ(hash, untouched) << c.name;
    }
    g_bSearchActive.store(0);
    ContentHash hash;
    EXPECT_FALSE(sampler.FullHash(path.c_str(), StatusOf(m_core, path), hash)) << "stopped";
}

} // namespace
