#include "MatchFixture.h"
#include "PlantedCollisions.h"
#include "ReadPermissionsInForce.h"
#include "RecordLists.h"
#include "ReferenceMatcher.h"

#include <algorithm>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

// A random tree where matching has work to do: a few sizes shared by many files, at the block
// and sample edges; copies spread with other files between them; files over 327680 bytes that
// differ only in the unsampled middle; empty files, vanished paths and a folder that can be
// sized but not read.
std::vector<std::string> RandomTree(const TempDir& tree, unsigned seed) {
    std::mt19937 rng(seed);
    const std::vector<std::size_t> smallSizes{1, 7, 100, 16383, 16384, 16385};
    const std::vector<std::size_t> largeSizes{327680, 327681, 400000};
    std::vector<std::string> files;
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    for (int n = 0; n < 90; ++n) {
        const std::string name = "f" + std::to_string(n);
        const std::size_t kind = pick(20);
        if (kind == 0) {
            files.push_back(tree.WriteFile(name, ""));
        } else if (kind == 1) {
            files.push_back((tree / name + "-gone"));
        } else if (kind == 2) {
            files.push_back(tree.MakeDir(name + "-dir"));
        } else {
            const bool large = kind < 6;
            const std::size_t size =
                large ? largeSizes[pick(largeSizes.size())] : smallSizes[pick(smallSizes.size())];
            // Few variants per size, so most files have equal twins somewhere.
            std::string bytes = Pattern(size, static_cast<unsigned>(size + pick(2)));
            switch (pick(4)) {
            case 0:
                bytes = Changed(bytes, size / 2); // unsampled middle when large
                break;
            case 1:
                bytes = Changed(bytes, size - 1);
                break;
            default:
                break;
            }
            files.push_back(tree.WriteFile(name, bytes));
        }
    }
    return files;
}

void ExpectSameCalls(const RecordingReporter& fast, const RecordingReporter& reference) {
    const auto a = fast.Calls(), b = reference.Calls();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t n = 0; n < a.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a[n].kind, b[n].kind);
        EXPECT_EQ(a[n].text, b[n].text);
        EXPECT_EQ(a[n].value, b[n].value);
        EXPECT_EQ(a[n].row, b[n].row);
    }
}

// Groups of one size and one sampled checksum holding several classes of equal content, at
// sizes whose bytes are kept, read again and sampled, shuffled among each other and among other
// files, one of them a copy nobody may read.
std::vector<std::string> PlantedTree(const TempDir& tree, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> files;
    for (const std::size_t size : {3000u, 70000u, 400000u}) {
        std::string layout;
        for (int n = 0; n < 10; ++n)
            layout += "AABBCDxy"[rng() % 8];
        if (size == 3000)
            layout[rng() % layout.size()] = '!';
        const std::vector<std::string> some =
            WriteLayout(tree, layout, size, "s" + std::to_string(size) + "-");
        files.insert(files.end(), some.begin(), some.end());
    }
    std::shuffle(files.begin(), files.end(), rng);
    return files;
}

struct Mode {
    bool fast;
    bool includeEmpty;
    bool diskOrder = false; // as on a spinning disk
};

std::string ModeName(const Mode& mode) {
    return std::string(mode.fast ? "Fast" : "Bytes") + (mode.includeEmpty ? "WithEmpty" : "") +
           (mode.diskOrder ? "InDiskOrder" : "");
}

void ExpectWhatThePlainPassGives(const std::vector<std::string>& files, Mode mode) {
    RecordingReporter fastReporter, referenceReporter;
    CSearchCore fast(fastReporter), reference(referenceReporter);
    for (CSearchCore* core : {&fast, &reference}) {
        core->m_saFiles = Packed(files);
        core->m_nFilesFound = static_cast<std::int64_t>(files.size());
        core->m_nDirsFound = 3;
        core->m_bFastCrc = mode.fast;
        core->m_bIncludeEmptyFiles = mode.includeEmpty;
    }
    fast.m_bReadInDiskOrder = mode.diskOrder;
    fast.FindDuplicates();
    ReferenceFindDuplicates(reference, referenceReporter);

    ExpectSameCalls(fastReporter, referenceReporter);
    EXPECT_EQ(Unpacked(fast.m_saFileSizes), Unpacked(reference.m_saFileSizes));
    EXPECT_EQ(ListOf(fast, RecordList::Duplicates), ListOf(reference, RecordList::Duplicates));
    EXPECT_EQ(ListOf(fast, RecordList::Crcs), ListOf(reference, RecordList::Crcs));
    EXPECT_EQ(ListOf(fast, RecordList::Sizes), ListOf(reference, RecordList::Sizes));
    EXPECT_EQ(ListOf(fast, RecordList::Originals), ListOf(reference, RecordList::Originals));
    EXPECT_EQ(fast.m_nDuplicates, reference.m_nDuplicates);
    EXPECT_EQ(fast.m_nEmptyFiles, reference.m_nEmptyFiles);
    EXPECT_EQ(fast.m_nUnaccessible, reference.m_nUnaccessible);
    EXPECT_EQ(fast.m_nWastedBytes, reference.m_nWastedBytes);
    EXPECT_GT(fast.m_nDuplicates, 0);
}

class MatchingEquivalence : public ::testing::TestWithParam<std::tuple<unsigned, Mode>> {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }
};

TEST_P(MatchingEquivalence, GivesWhatThePlainPassGives) {
    const auto [seed, mode] = GetParam();
    TempDir tree;
    ExpectWhatThePlainPassGives(RandomTree(tree, seed), mode);
}

TEST_P(MatchingEquivalence, GivesWhatThePlainPassGivesForPlantedCollisions) {
    const auto [seed, mode] = GetParam();
    ReadPermissionsInForce permissions;
    TempDir tree;
    const std::vector<std::string> files = PlantedTree(tree, seed);
    const bool allOpen = std::all_of(files.begin(), files.end(), [](const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    });
    if (allOpen)
        GTEST_SKIP() << "file permissions cannot be put in force for this process";
    ExpectWhatThePlainPassGives(files, mode);
}

// Groups too large to be matched in one piece of work (more than 256 files of one size), so
// they are checksummed, compared and hashed in parts spread over threads: one of a single
// checksum holding several classes, files of other sizes and a copy nobody may read among
// them; one of many checksums, most with copies, and one checksum of several classes.
class MatchingEquivalenceInParts : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override { g_bSearchActive.store(1); }
    void TearDown() override { g_bSearchActive.store(0); }
};

TEST_P(MatchingEquivalenceInParts, GivesWhatThePlainPassGives) {
    std::mt19937 rng(7);
    std::string layout;
    for (int n = 0; n < 300; ++n)
        layout += "AABBBCDEFGx"[rng() % 11];
    layout[rng() % layout.size()] = '!';
    ReadPermissionsInForce permissions;
    TempDir tree;
    std::vector<std::string> files = WriteLayout(tree, layout, 1000, "f");
    for (int n = 0; n < 300; ++n) {
        const unsigned content = rng() % 120;
        files.push_back(tree.WriteFile("g" + std::to_string(n),
                                       content < 100 ? Pattern(2000, content)
                                                     : CollidingContent(2000, content % 3)));
    }
    std::shuffle(files.begin(), files.end(), rng);
    ExpectWhatThePlainPassGives(files, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchingEquivalenceInParts,
                         ::testing::Values(Mode{false, false}, Mode{true, true},
                                           Mode{false, false, true}),
                         [](const auto& info) { return ModeName(info.param); });

INSTANTIATE_TEST_SUITE_P(RandomTrees, MatchingEquivalence,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 4u),
                                            ::testing::Values(Mode{false, false}, Mode{true, true},
                                                              Mode{false, false, true},
                                                              Mode{true, true, true})),
                         [](const auto& info) {
                             return "Seed" + std::to_string(std::get<0>(info.param)) +
                                    ModeName(std::get<1>(info.param));
                         });

} // namespace
