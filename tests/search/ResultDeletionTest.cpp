/*
 * Tests deletion of listed duplicates and originals on real files, through single records, a
 * selection and a whole list of rows. The fixture writes files, records their status as it stands,
 * and pushes records whose sizes add up in the core's wasted-byte counter. A test then changes
 * something on disk, deletes, and checks the files, the records, the counter and the texts or
 * calls the reporter received. Changes must come after the record is made, since a deletion is
 * refused when the files no longer match the recorded status. The global stop flag is shared by
 * the tests, so setup clears it.
 */
#include "RecordLists.h"
#include "RowWorker.h"
#include "SearchCore.h"
#include "SearchFlags.h"

#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands in a record's original field in place of a path, so nothing may treat it as a file name.
constexpr const char* kNoOriginal = "No Original (Empty File)";

// Reports as the recording reporter does, and presses Cancel once a given number of rows has
// gone.
class CancellingReporter : public RecordingReporter {
public:
    // Counts down with each removed row. At 4 the fourth removal reaches zero and raises the stop
    // flag; from -1 the count only moves further from zero, so nothing is cancelled.
    int m_cancelAfter = -1;
    void RemoveResultRow(int k) override {
        RecordingReporter::RemoveResultRow(k);
        if (--m_cancelAfter == 0)
            g_bStopRequested = 1;
    }
};

// Records built by hand as matching would build them, over real files in a temp folder.
class ResultDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a string literal, because mkdtemp writes the chosen name over the X
        // characters.
        char tmpl[] = "/tmp/twinlook-del-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        g_bStopRequested = 0;
    }
    void TearDown() override {
        std::error_code ec;
        // Modes are opened up before the removal, because a folder its owner cannot write to would
        // keep its entries.
        for (const auto& e : fs::recursive_directory_iterator(m_dir, ec))
            ::chmod(e.path().c_str(), 0755);
        fs::remove_all(m_dir, ec);
    }

    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // A duplicate record of `size` bytes: returns its index.
    int AddPair(const std::string& original, const std::string& duplicate, std::size_t size = 1024,
                char fill = 'x') {
        const std::string content(size, fill);
        // An original that already exists is reused and not written again, so several records can
        // share one file and the status held by the earlier records still fits. The caller has to
        // pass the same size and fill for each of them.
        const std::string o =
            fs::exists(m_dir + "/" + original) ? m_dir + "/" + original : Write(original, content);
        const std::string d = Write(duplicate, content);
        // Both statuses are read after both files are written, so the record describes the pair
        // exactly as it is when this returns.
        CRecordIdentity id;
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(d.c_str(), id.duplicate));
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(o.c_str(), id.original));
        id.hasOriginal = true;
        return Push(d, "1234ABCD", std::to_string(size), o, id);
    }

    int AddEmpty(const std::string& name) {
        const std::string path = Write(name, "");
        CRecordIdentity id;
        // There is just the one status to take, and hasOriginal is left as it was constructed.
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(path.c_str(), id.duplicate));
        return Push(path, "0", "0", kNoOriginal, id);
    }

    int Push(const std::string& dup, const std::string& crc, const std::string& size,
             const std::string& original, const CRecordIdentity& id) {
        m_core.AppendRecord(crc, size, original, dup, id);
        // Each record adds its own size, as matching does: three pairs of 1024 bytes bring the
        // counter to 3072. Tests that need another starting value overwrite it afterwards.
        m_core.m_nWastedBytes += std::stoll(size);
        return static_cast<int>(m_core.RecordCount()) - 1;
    }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
    // Must be declared before m_core, which is constructed with a reference to it and has to be
    // destroyed first.
    CancellingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

} // namespace

TEST_F(ResultDeletion, SelectedDuplicatesWithOneReadOnlyFile) {
    const int a = AddPair("o1", "d1");
    const int b = AddPair("o2", "d2");
    const int c = AddPair("o3", "d3");
    // Unlinking a file depends on the permissions of its folder, not on its own mode, so the
    // system would let d2 go. The refusal has to come from the deletion code.
    ASSERT_EQ(::chmod(Path("d2").c_str(), 0444), 0);
    const auto tally = m_core.DeleteSelected({a, b, c}, CSearchCore::DeleteTarget::Duplicate);
    EXPECT_EQ(tally.deleted, 2);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(tally.deletedAt, (std::vector<int>{0, 2}));
    EXPECT_FALSE(fs::exists(Path("d1")));
    EXPECT_TRUE(fs::exists(Path("d2")));
    EXPECT_FALSE(fs::exists(Path("d3")));
    EXPECT_EQ(RecordOf(m_core, b).duplicate, Path("d2"));
    EXPECT_TRUE(RecordOf(m_core, a).duplicate.empty());
    EXPECT_TRUE(RecordOf(m_core, a).original.empty());
    // Blanking a record empties its two paths only; size and checksum stay readable.
    EXPECT_EQ(RecordOf(m_core, a).size, "1024");
    EXPECT_EQ(RecordOf(m_core, a).crc, "1234ABCD");
    // Three records of 1024 bytes make 3072, and the two deletions take off 2048.
    EXPECT_EQ(m_core.m_nWastedBytes, 1024);
    EXPECT_EQ(tally.resultLine,
              "Duplicates Deleted: 2, Wasted Space: 1.00 KB, Unaccessable Files: 1");
}

TEST_F(ResultDeletion, WastedSpaceFallsByTheSizeOfWhatWasDeleted) {
    const int dup = AddPair("o", "d", 1024);
    const int empty = AddEmpty("e");
    // A round figure set by hand, so each step shows: the empty file takes nothing off, and the
    // pair takes off 1024, which leaves 3976.
    m_core.m_nWastedBytes = 5000;
    ASSERT_EQ(m_core.DeleteRecordFile(empty, CSearchCore::DeleteTarget::Duplicate), 1);
    EXPECT_EQ(m_core.m_nWastedBytes, 5000);
    ASSERT_EQ(m_core.DeleteRecordFile(dup, CSearchCore::DeleteTarget::Duplicate), 1);
    EXPECT_EQ(m_core.m_nWastedBytes, 3976);
    // A record already blanked deletes nothing and counts nothing twice.
    EXPECT_EQ(m_core.DeleteRecordFile(dup, CSearchCore::DeleteTarget::Duplicate), 0);
    EXPECT_EQ(m_core.m_nWastedBytes, 3976);
    // Two records exist, so 99 and -1 lie beyond either end; both are turned down with 0.
    EXPECT_EQ(m_core.DeleteRecordFile(99, CSearchCore::DeleteTarget::Duplicate), 0);
    EXPECT_EQ(m_core.DeleteRecordFile(-1, CSearchCore::DeleteTarget::Duplicate), 0);
}

TEST_F(ResultDeletion, OriginalWithThreeDuplicates) {
    const int a = AddPair("orig", "d1");
    const int b = AddPair("orig", "d2");
    const int c = AddPair("orig", "d3");
    const auto tally = m_core.DeleteSelected({b}, CSearchCore::DeleteTarget::Original);
    EXPECT_EQ(tally.deleted, 1);
    // One row went, so 3072 falls by 1024 to 2048 bytes, although three rows named the file.
    EXPECT_EQ(tally.resultLine, "Orginal Files Deleted: 1, Wasted Space: 2.00 KB");
    EXPECT_FALSE(fs::exists(Path("orig")));
    // The duplicate of the chosen row stays on disk. Its record is blanked because the file no
    // longer has a listed original to be a copy of.
    EXPECT_TRUE(fs::exists(Path("d2")));
    EXPECT_TRUE(RecordOf(m_core, b).duplicate.empty());
    // The other rows are not rewritten and go on naming a file that is gone, which is what the
    // next deletion runs into.
    EXPECT_EQ(RecordOf(m_core, a).original, Path("orig"));
    EXPECT_EQ(RecordOf(m_core, c).original, Path("orig"));
    // The other rows' duplicates are now the only copies left: the re-check keeps them.
    const auto rest = m_core.DeleteSelected({a, c}, CSearchCore::DeleteTarget::Duplicate);
    EXPECT_EQ(rest.deleted, 0);
    EXPECT_EQ(rest.failed, 2);
    EXPECT_TRUE(fs::exists(Path("d1")));
    EXPECT_TRUE(fs::exists(Path("d3")));
}

TEST_F(ResultDeletion, SelectedRowsSharingAnOriginalDeleteItOnce) {
    const int a = AddPair("orig", "d1");
    const int b = AddPair("orig", "d2");
    const auto tally = m_core.DeleteSelected({a, b}, CSearchCore::DeleteTarget::Original);
    EXPECT_EQ(tally.deleted, 1);
    // The first row takes the shared original away. The second finds it missing, so it is not
    // counted as deleted and its record keeps its paths.
    EXPECT_EQ(tally.deletedAt, std::vector<int>{0});
    EXPECT_EQ(RecordOf(m_core, b).duplicate, Path("d2"));
}

TEST_F(ResultDeletion, EmptyFileRowHasNoOriginalToDelete) {
    const int e = AddEmpty("empty");
    // A file that happens to be called like the placeholder text is not the row's original.
    const fs::path here = fs::current_path();
    // The placeholder would be a relative path if it were used as one, so the working folder is
    // moved to where a file of that name exists. The folder belongs to the whole process and is
    // put back before the checks.
    fs::current_path(m_dir);
    Write(kNoOriginal, "keep me");
    const auto tally = m_core.DeleteSelected({e}, CSearchCore::DeleteTarget::Original);
    fs::current_path(here);
    EXPECT_EQ(tally.deleted, 0);
    EXPECT_EQ(tally.resultLine, "Orginal Files Deleted: 0, Wasted Space: 0.00 bytes");
    EXPECT_TRUE(fs::exists(Path(kNoOriginal)));
    EXPECT_TRUE(fs::exists(Path("empty")));
    EXPECT_EQ(RecordOf(m_core, e).original, kNoOriginal);
}

TEST_F(ResultDeletion, NameThatIsNotUtf8IsDeleted) {
    // The byte ff never occurs in UTF-8, and e9 would need continuation bytes after it. File names
    // here are plain bytes and must reach the system unchanged.
    const int k = AddPair("o\xe9", "d\xe9\xff");
    EXPECT_EQ(m_core.DeleteRecordFile(k, CSearchCore::DeleteTarget::Duplicate), 1);
    EXPECT_FALSE(fs::exists(Path("d\xe9\xff")));
    EXPECT_TRUE(fs::exists(Path("o\xe9")));
}

// A listed file whose pair is no longer what was matched must not be deleted: it may be the
// last copy of its content.
struct PairChangeCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // The file to be deleted, which need not be the one that changed: a changed duplicate must
    // also protect the original.
    CSearchCore::DeleteTarget target;
    std::function<void(const std::string& original, const std::string& duplicate)> change;
};

class ResultDeletionRecheck : public ResultDeletion,
                              public ::testing::WithParamInterface<PairChangeCase> {};

TEST_P(ResultDeletionRecheck, RefusesWhenThePairChangedAfterTheSearch) {
    const int k = AddPair("orig", "dup");
    const std::string o = Path("orig"), d = Path("dup");
    GetParam().change(o, d);
    const std::string target = GetParam().target == CSearchCore::DeleteTarget::Duplicate ? d : o;
    // Looks at the path itself without following a link, so where the target was swapped for a
    // link, the check is that the link stays.
    const bool existed = fs::exists(fs::symlink_status(target));
    EXPECT_EQ(m_core.DeleteRecordFile(k, GetParam().target), 0);
    EXPECT_EQ(fs::exists(fs::symlink_status(target)), existed);
    EXPECT_EQ(RecordOf(m_core, k).duplicate, d);
    EXPECT_EQ(RecordOf(m_core, k).original, o);
    // A refusal leaves the record whole, so the pair's 1024 bytes still count as wasted.
    EXPECT_EQ(m_core.m_nWastedBytes, 1024);
}

namespace {

using Target = CSearchCore::DeleteTarget;

void Rewrite(const std::string& path, const std::string& content) {
    // Truncates in place, so an existing file keeps its inode while its content and times change.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

void Replace(const std::string& path) {
    const std::string other = path + ".new";
    // The content equals what AddPair writes by default, so size and bytes still match after the
    // rename; what differs is that the path now leads to another file.
    Rewrite(other, std::string(1024, 'x'));
    fs::rename(other, path);
}

void SetMtime(const std::string& path) {
    // The access time is left alone and the modification time is set to a fixed second. The
    // content does not change, yet the pair must still be refused.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Other bytes of the same size written over the file in place, and its mtime put back as
// `touch -r` would: only the ctime still tells. The write waits for the clock the file system
// stamps with to move past the file's ctime, or both changes could fall within one tick.
void RewriteKeepingMtime(const std::string& path) {
    struct stat before {};
    // A fatal assertion returns from this helper only; the calling test carries on.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Seconds and nanoseconds are compared as a pair, and the loop goes on while the clock is
    // equal to the ctime or behind it. With a ctime of 10 s 400 ns, a clock at 10 s 400 ns still
    // waits and one at 10 s 500 ns ends the loop.
    for (struct timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
                                std::tie(now.tv_sec, now.tv_nsec) <=
                                    std::tie(before.st_ctim.tv_sec, before.st_ctim.tv_nsec);)
        std::this_thread::yield();
    // Opened without truncation, so the inode and the size stay the same while the bytes are
    // replaced.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string other(static_cast<std::size_t>(before.st_size), 'q');
    EXPECT_EQ(::write(fd, other.data(), other.size()), before.st_size);
    ::close(fd);
    // Both times go back to the nanosecond. Setting them moves the ctime as well, and no call can
    // set that one back.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

// The changes run from plain to subtle: a file missing, another size, another modification time, a
// ctime alone, another file of equal content, and a path turned into a link. In the case where the
// original becomes a link to the duplicate, reading both paths would find equal bytes, but
// deleting the duplicate would destroy the only copy.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultDeletionRecheck,
    ::testing::Values(
        PairChangeCase{"OriginalRemoved", Target::Duplicate, [](auto& o, auto&) { fs::remove(o); }},
        PairChangeCase{"OriginalRewritten", Target::Duplicate,
                       [](auto& o, auto&) { Rewrite(o, std::string(1000, 'y')); }},
        PairChangeCase{"OriginalTouched", Target::Duplicate, [](auto& o, auto&) { SetMtime(o); }},
        PairChangeCase{"OriginalRewrittenWithItsMtimePutBack", Target::Duplicate,
                       [](auto& o, auto&) { RewriteKeepingMtime(o); }},
        PairChangeCase{"DuplicateRewrittenWithItsMtimePutBack", Target::Duplicate,
                       [](auto&, auto& d) { RewriteKeepingMtime(d); }},
        PairChangeCase{"DuplicateRewrittenWithItsMtimePutBackForOriginal", Target::Original,
                       [](auto&, auto& d) { RewriteKeepingMtime(d); }},
        PairChangeCase{"OriginalRewrittenWithItsMtimePutBackForOriginal", Target::Original,
                       [](auto& o, auto&) { RewriteKeepingMtime(o); }},
        PairChangeCase{"OriginalReplacedBySameContent", Target::Duplicate,
                       [](auto& o, auto&) { Replace(o); }},
        PairChangeCase{"OriginalNowASymlinkToTheDuplicate", Target::Duplicate,
                       [](auto& o, auto& d) { fs::remove(o), fs::create_symlink(d, o); }},
        PairChangeCase{"DuplicateReplaced", Target::Duplicate, [](auto&, auto& d) { Replace(d); }},
        PairChangeCase{"DuplicateNowASymlink", Target::Duplicate,
                       [](auto& o, auto& d) { fs::remove(d), fs::create_symlink(o, d); }},
        PairChangeCase{"DuplicateGoneForOriginal", Target::Original,
                       [](auto&, auto& d) { fs::remove(d); }},
        PairChangeCase{"DuplicateTouchedForOriginal", Target::Original,
                       [](auto&, auto& d) { SetMtime(d); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The folders on the way to a listed file: the search path may pass through a link the user
// chose, while a folder below it swapped for a link since the search is refused. The search
// path is root, a link to real; the duplicate lies in a, the original in b.
struct FolderCase {
    const char* name;
    // Empty when no folder is swapped.
    const char* swapped; // the folder under real that becomes a link to its renamed self
    bool listed;         // root is still in the search path list
    Target target;
    bool deleted;
};

class ResultDeletionFolders : public ResultDeletion,
                              public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ResultDeletionFolders, ReachesTheFileThroughItsOwnFolders) {
    const FolderCase& c = GetParam();
    fs::create_directories(Path("real/a"));
    fs::create_directories(Path("real/b"));
    // The link's target is relative, so it is resolved from the folder that holds the link.
    fs::create_directory_symlink("real", Path("root"));
    if (c.listed)
        m_core.m_saSearchPaths = {Path("root") + "/"};
    const int k = AddPair("root/b/orig", "root/a/dup");
    // After the swap the recorded path still leads to the same, untouched file by way of the new
    // link, so the file's own status gives nothing away. Only a look at the folders along the path
    // can tell.
    if (*c.swapped) {
        const std::string folder = Path("real/") + c.swapped;
        fs::rename(folder, folder + ".old");
        fs::create_directory_symlink(std::string(c.swapped) + ".old", folder);
    }
    const std::string folder = c.target == Target::Duplicate ? "a" : "b";
    // Finds the file by its real place, without the links. With a swapped, the duplicate is
    // real/a.old/dup; with b swapped, it is still real/a/dup.
    const std::string file = Path("real/") + folder + (folder == c.swapped ? ".old/" : "/") +
                             (c.target == Target::Duplicate ? "dup" : "orig");
    EXPECT_EQ(m_core.DeleteRecordFile(k, c.target), c.deleted ? 1 : 0);
    EXPECT_EQ(fs::exists(file), !c.deleted);
}

// A swap of either folder refuses the deletion, even where the folder holds the other file of the
// pair. Taking root out of the list does not block an ordinary deletion, nor does it let a swapped
// folder through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultDeletionFolders,
    ::testing::Values(
        FolderCase{"SearchPathThroughALink", "", true, Target::Duplicate, true},
        FolderCase{"SearchPathThroughALinkForOriginal", "", true, Target::Original, true},
        FolderCase{"SearchPathNoLongerListed", "", false, Target::Duplicate, true},
        FolderCase{"DuplicateFolderNowALink", "a", true, Target::Duplicate, false},
        FolderCase{"DuplicateFolderNowALinkForOriginal", "a", true, Target::Original, false},
        FolderCase{"OriginalFolderNowALink", "b", true, Target::Duplicate, false},
        FolderCase{"FolderNowALinkOutsideTheList", "a", false, Target::Duplicate, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultDeletion, EmptyFileIsCheckedItself) {
    const int e = AddEmpty("empty");
    // An empty file has no original to be compared with, so its own recorded status is all that
    // can show that it now holds data.
    Rewrite(Path("empty"), "now with content");
    EXPECT_EQ(m_core.DeleteRecordFile(e, CSearchCore::DeleteTarget::Duplicate), 0);
    EXPECT_TRUE(fs::exists(Path("empty")));
}

namespace {

// Gives the record numbers in the order their rows were removed, which lets a test check order as
// well as content.
std::vector<std::int64_t> RemovedRecords(const RecordingReporter& reporter) {
    std::vector<std::int64_t> removed;
    for (const auto& call : reporter.Calls())
        if (call.kind == RecordingReporter::Kind::RemoveRow)
            removed.push_back(call.value);
    return removed;
}

} // namespace

TEST_F(ResultDeletion, DeleteAllOverTenRowsWithTwoFailures) {
    std::vector<int> rows; // top row first: the newest record
    for (int i = 0; i < 10; ++i)
        rows.insert(rows.begin(), AddPair("o" + std::to_string(i), "d" + std::to_string(i)));
    ::chmod(Path("d7").c_str(), 0444);
    // Together with the read-only d7 this makes two failures of different kinds, one file that is
    // there and one that is not.
    fs::remove(Path("d4"));
    m_core.DeleteAll(rows);

    const auto texts = m_reporter.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Deleting File 10 of 10");
    EXPECT_EQ(texts.back(), "Duplicates Deleted: 8, Wasted Space: 2.00 KB Unaccessable Files: 2");
    // Records go from the newest down, and 7 and 4 are absent because their files could not be
    // deleted. Eight of ten went, so 10240 bytes fall to 2048.
    EXPECT_EQ(RemovedRecords(m_reporter), (std::vector<std::int64_t>{9, 8, 6, 5, 3, 2, 1, 0}));
    const auto calls = m_reporter.Calls();
    // The range is set before anything else is reported, and Unlock comes last, after the summary.
    EXPECT_EQ(calls.front().kind, RecordingReporter::Kind::Range);
    EXPECT_EQ(calls.front().value, 10);
    EXPECT_EQ(calls.back().kind, RecordingReporter::Kind::Unlock);
    // Progress moves only for the rows that went, to the count of rows handled.
    std::vector<std::int64_t> positions;
    for (const auto& call : calls)
        if (call.kind == RecordingReporter::Kind::Pos)
            positions.push_back(call.value);
    // Record 7 is the third row and record 4 the sixth, so positions 3 and 6 are skipped while the
    // count itself runs on to 10.
    EXPECT_EQ(positions, (std::vector<std::int64_t>{1, 2, 4, 5, 7, 8, 9, 10}));
}

TEST_F(ResultDeletion, DeleteAllCancelledAfterFourRows) {
    std::vector<int> rows;
    for (int i = 0; i < 10; ++i)
        rows.insert(rows.begin(), AddPair("o" + std::to_string(i), "d" + std::to_string(i)));
    m_reporter.m_cancelAfter = 4;
    m_core.DeleteAll(rows);
    // Four deletions take 4096 off 10240 and leave 6144 bytes. Rows that were never reached do not
    // count as failures.
    EXPECT_EQ(m_reporter.Texts().back(),
              "Duplicates Deleted: 4, Wasted Space: 6.00 KB Unaccessable Files: 0");
    EXPECT_EQ(RemovedRecords(m_reporter), (std::vector<std::int64_t>{9, 8, 7, 6}));
    // The run lowers the flag again after heeding it.
    EXPECT_EQ(g_bStopRequested, 0);
    int left = 0;
    for (int i = 0; i < 10; ++i)
        left += fs::exists(Path("d" + std::to_string(i)));
    EXPECT_EQ(left, 6);
}

TEST_F(ResultDeletion, DeleteAllOverNoRows) {
    m_core.DeleteAll({});
    // With no rows, the summary is the only text; no progress line comes before it.
    EXPECT_EQ(m_reporter.Texts(),
              std::vector<std::string>{
                  "Duplicates Deleted: 0, Wasted Space: 0.00 bytes Unaccessable Files: 0"});
}

TEST_F(ResultDeletion, WorkerIgnoresAStopLeftOverFromTheLastRun) {
    const int k = AddPair("o", "d");
    // Raised before the worker starts, as a late Cancel would leave it. That d is gone afterwards
    // shows the new run did not heed it.
    g_bStopRequested = 1;
    CRowWorker worker;
    ASSERT_TRUE(worker.Start(m_core, RunKind::DeleteAll, [&] { m_core.DeleteAll({k}); }));
    // The lambda borrows k and the fixture by reference, so the run has to be over before the
    // checks read its results and before k goes out of scope.
    worker.Join();
    EXPECT_FALSE(fs::exists(Path("d")));
    EXPECT_EQ(m_reporter.Calls().back().kind, RecordingReporter::Kind::Unlock);
}
