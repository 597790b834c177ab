// The matching pass on its own: an input and a sink, no search core.
#include "DuplicateMatcher.h"

#include "Crc32.h"
#include "PackedLists.h"
#include "RunPlan.h"
#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Keeps what the matcher reports in the order it arrives, so the test can compare whole sequences
// once Run has returned. The test makes a new sink for each helper count, so nothing carries over
// from one run to the next.
class RecordingSink : public CMatchSink {
public:
    void ReportTurn(std::uint32_t i) override { turns.push_back(i); }
    void ReportBytesRead(std::int64_t read, std::int64_t toRead) override {
        bytes.emplace_back(read, toRead);
    }
    void ReserveRecords(std::size_t more) override {
        ++reserveCalls;
        // Overwritten on every call, so it describes the latest one. Together with the check that
        // there was exactly one call, true means room was asked for before the first record.
        reservedBeforeAnyRecord = records.empty();
        reserved += more;
    }
    // Both files are given as positions in the input list, not as paths. All the test's files lie
    // in one temporary folder, so comparing inodes is enough to catch two names of one file being
    // reported as a pair.
    void AddDuplicateRecord(std::size_t original, std::size_t duplicate, const std::string& crcText,
                            const FileStatus& originalIdentity,
                            const FileStatus& duplicateIdentity) override {
        records.emplace_back(original, duplicate);
        crcs.push_back(crcText);
        EXPECT_EQ(originalIdentity.size, duplicateIdentity.size);
        EXPECT_NE(originalIdentity.inode, duplicateIdentity.inode);
    }

    std::vector<std::uint32_t> turns;
    std::vector<std::pair<std::int64_t, std::int64_t>> bytes; // (read, to read)
    int reserveCalls = 0;
    bool reservedBeforeAnyRecord = false;
    std::size_t reserved = 0;
    std::vector<std::pair<std::size_t, std::size_t>> records;
    std::vector<std::string> crcs;
};

TEST(MatcherAlone, TellsEveryTurnInOrderAndEachPairOnce) {
    g_bSearchActive.store(1);
    const TempDir dir;
    const std::string same(100, 'a');
    // 0 and its copies 2 and 5; 1 differs at the same size; 3 is a second name of 0; 4 is empty;
    // 6 has no status.
    std::vector<std::string> paths{dir.WriteFile("0", same),
                                   dir.WriteFile("1", std::string(100, 'b')),
                                   dir.WriteFile("2", same),
                                   dir / "3",
                                   dir.WriteFile("4", ""),
                                   dir.WriteFile("5", same),
                                   dir / "6"};
    // The link has to exist before the loop below takes the statuses, so that entries 0 and 3 get
    // the same inode.
    ASSERT_EQ(::link(paths[0].c_str(), paths[3].c_str()), 0);
    const CPackedStringList files = Packed(paths);
    CPackedStringList sizeTexts;
    CFileIdentities identities(paths.size(), 1);
    std::vector<std::int64_t> sizes;
    // Does the size pass by hand. A path whose stat fails still gets an entry in both lists, ""
    // and -1, so that position i means the same file everywhere; its identity is left unset.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        struct stat st;
        if (::stat(paths[i].c_str(), &st) == 0) {
            identities.Set(i, StatusOf(st), 0);
            sizeTexts.push_back(std::to_string(st.st_size));
            sizes.push_back(st.st_size);
        } else {
            sizeTexts.push_back("");
            sizes.push_back(-1);
        }
    }
    const CCrc32 crc;
    // The same input is matched without helpers and with three, and every expectation below must
    // hold for both.
    for (const int helpers : {0, 3}) {
        SCOPED_TRACE(helpers);
        CRunPlan plan;
        plan.matchHelpers = helpers;
        RecordingSink sink;
        CDuplicateMatcher({files, sizeTexts, identities, sizes, crc, false, plan}, sink).Run();
        EXPECT_EQ(sink.turns, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
        // File 5 is paired with 0, the first equal file, and not with 2.
        EXPECT_EQ(sink.records, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {0, 5}}));
        EXPECT_EQ(sink.reserveCalls, 1);
        EXPECT_TRUE(sink.reservedBeforeAnyRecord);
        EXPECT_GE(sink.reserved, sink.records.size());
        EXPECT_EQ(sink.crcs[0], sink.crcs[1]);
        // The four files of 100 bytes, each name of one file once; told only as it grows,
        // and all read once the group is matched, before the turn after its first file's.
        ASSERT_FALSE(sink.bytes.empty());
        for (std::size_t b = 0; b < sink.bytes.size(); ++b) {
            EXPECT_EQ(sink.bytes[b].second, 400);
            // Growth is strict, so a report repeating the previous count fails too.
            if (b > 0) {
                EXPECT_GT(sink.bytes[b].first, sink.bytes[b - 1].first);
            }
        }
        EXPECT_EQ(sink.bytes.back().first, 400);
    }
    // The flag is global, so it is cleared again for whatever test runs next in this process.
    g_bSearchActive.store(0);
}

} // namespace
