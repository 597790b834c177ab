#include "CoreTexts.h"
#include "PlantedCollisions.h"
#include "ReadPermissionsInForce.h"
#include "RecordLists.h"

#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <utility>

namespace {

using PairList = std::vector<std::pair<std::string, std::string>>;
using Positions = std::vector<std::pair<int, int>>; // (original, duplicate) in the layout

PairList PairsAt(const std::vector<std::string>& files, const Positions& positions) {
    PairList pairs;
    for (const auto& [original, duplicate] : positions)
        pairs.emplace_back(files[static_cast<std::size_t>(original)],
                           files[static_cast<std::size_t>(duplicate)]);
    return pairs;
}

bool CanOpen(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Files of one size and one sampled checksum, laid out in scan order as WriteLayout reads it.
struct ClassCase {
    const char* name;
    const char* layout;
    Positions bytePairs;
    Positions fastPairs;
};
void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name;
}

// 3000 bytes are kept from the checksum read, 70000 are read again, 400000 are sampled.
class PlantedClasses
    : public MatchFixture,
      public ::testing::WithParamInterface<std::tuple<ClassCase, std::size_t, bool>> {};

TEST_P(PlantedClasses, PairEachClassWithItsFirstFile) {
    const auto& [c, size, fast] = GetParam();
    ReadPermissionsInForce permissions;
    const std::vector<std::string> files = WriteLayout(m_tree, c.layout, size, "f");
    const std::size_t locked = std::string(c.layout).find('!');
    if (locked != std::string::npos && CanOpen(files[locked]))
        GTEST_SKIP() << "file permissions cannot be put in force for this process";
    SetFiles(files);
    Match(fast);
    const PairList expected = PairsAt(files, fast ? c.fastPairs : c.bytePairs);
    EXPECT_EQ(Pairs(), expected);
    EXPECT_EQ(m_core.m_nWastedBytes, static_cast<std::int64_t>(size * expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlantedClasses,
    ::testing::Combine(
        ::testing::Values(ClassCase{"ThreeClassesInterleaved",
                                    "AxBAyCBAC",
                                    {{0, 3}, {0, 7}, {2, 6}, {5, 8}},
                                    {{0, 2}, {0, 3}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}},
                          ClassCase{"AllDifferent", "ABCD", {}, {{0, 1}, {0, 2}, {0, 3}}},
                          ClassCase{
                              "OnlyTheLastTwoEqual", "ABCC", {{2, 3}}, {{0, 1}, {0, 2}, {0, 3}}},
                          ClassCase{"FirstOfTheSecondClassComesLast",
                                    "AAAB",
                                    {{0, 1}, {0, 2}},
                                    {{0, 1}, {0, 2}, {0, 3}}},
                          ClassCase{"UnreadableCopyFirst", "!AxBA", {{1, 4}}, {{1, 3}, {1, 4}}}),
        ::testing::Values(std::size_t{3000}, std::size_t{70000}, std::size_t{400000}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "Size" +
               std::to_string(std::get<1>(info.param)) +
               (std::get<2>(info.param) ? "Fast" : "Bytes");
    });

// More files of one size and checksum than one part of the work holds, too many to keep
// their bytes: 300 different contents, each twice, the copies 300 files apart.
TEST_F(MatchFixture, ManyCollidingFilesSplitIntoTheirClasses) {
    constexpr int kContents = 300;
    std::vector<std::string> files;
    for (int n = 0; n < 2 * kContents; ++n)
        files.push_back(
            m_tree.WriteFile("f" + std::to_string(n), CollidingContent(4096, n % kContents)));
    SetFiles(files);
    Match();
    Positions expected;
    for (int n = 0; n < kContents; ++n)
        expected.emplace_back(n, n + kContents);
    EXPECT_EQ(Pairs(), PairsAt(files, expected));
}

// Calls change once, when the size pass shows its last file: every size has been read and no
// file has been matched yet.
class ChangingReporter : public RecordingReporter {
public:
    std::string at;
    std::function<void()> change;
    void SetStatusText(const std::string& text) override {
        RecordingReporter::SetStatusText(text);
        if (text == at && change)
            std::exchange(change, nullptr)();
    }
};

// A file changed after it was sized is one that cannot be read: it pairs with nothing, and
// the others pair as they are when compared, never as they were.
struct ChangeCase {
    const char* name;
    const char* layout;
    int changed;     // position of the file rewritten
    bool grows;      // one byte longer (else the same size with other bytes); same checksum
    Positions pairs; // byte-confirming
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedFiles : public MatchFixture,
                     public ::testing::WithParamInterface<std::tuple<ChangeCase, std::size_t>> {};

TEST_P(ChangedFiles, PairOnlyWhatIsEqualWhenCompared) {
    const auto& [c, size] = GetParam();
    const std::vector<std::string> files = WriteLayout(m_tree, c.layout, size, "f");
    ChangingReporter reporter;
    CSearchCore core(reporter);
    core.m_saFiles = Packed(files);
    core.m_nFilesFound = static_cast<std::int64_t>(files.size());
    reporter.at = StatusReadingSizeOf(static_cast<std::uint32_t>(files.size()), core.m_nFilesFound);
    const std::string& path = files[static_cast<std::size_t>(c.changed)];
    reporter.change = [&, size = size] {
        m_tree.WriteFile(path.substr(m_tree.Path().size() + 1),
                         c.grows ? CollidingContent(size + 1, 0) : CollidingContent(size, 25));
    };
    core.FindDuplicates();
    PairList pairs;
    for (std::size_t k = 0; k < core.RecordCount(); ++k)
        pairs.emplace_back(RecordOf(core, k).original, RecordOf(core, k).duplicate);
    EXPECT_EQ(pairs, PairsAt(files, c.pairs));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangedFiles,
    ::testing::Combine(
        ::testing::Values(
            ChangeCase{"FirstGrows", "AAA", 0, true, {{1, 2}}},
            ChangeCase{"LaterFileOfTheSecondClassGrows", "ABAB", 3, true, {{0, 2}}},
            ChangeCase{"FirstGetsOtherBytes", "AAA", 0, false, {{1, 2}}},
            ChangeCase{"LastGetsOtherBytes", "AAA", 2, false, {{0, 1}}},
            ChangeCase{"LaterFileOfTheSecondClassGetsOtherBytes", "ABAB", 3, false, {{0, 2}}}),
        ::testing::Values(std::size_t{3000}, std::size_t{70000})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "Size" +
               std::to_string(std::get<1>(info.param));
    });

} // namespace
