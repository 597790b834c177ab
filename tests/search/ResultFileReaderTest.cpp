/*
 * Saves the results of a real search in several formats, reads them back through a file descriptor
 * and checks that nothing is lost or wrongly accepted. The round-trip tests share a fixture that
 * runs one search, writes its records as text and loads them into a second core, whose state and
 * reporter are then compared with the first. The malformed inputs come from a table, mostly one
 * valid JSON text broken in one place, and each must give its exact message and no records. The
 * last test feeds a pipe from a second thread to measure how memory grows with the input.
 */
#include "ResultFileReader.h"

#include "LoadedResults.h"
#include "MatchFixture.h"
#include "RecordWriter.h"
#include "WrittenRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

// A file holding the text, open for reading from its start.
class TextFile {
public:
    // The text is written by its size, so NUL bytes would go in too. The reader uses the bare
    // descriptor and does not see the stdio buffer: without the flush it could find the file empty
    // or short, and without the seek it would start at the end of what was written.
    explicit TextFile(const std::string& text) : m_file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::fflush(m_file);
        ::lseek(fileno(m_file), 0, SEEK_SET);
    }
    // A file from tmpfile() has no name to clean up: closing it removes it.
    ~TextFile() { std::fclose(m_file); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    // The descriptor still belongs to m_file, so callers must not close it, and it is good only
    // while this object lives.
    int Fd() const { return fileno(m_file); }

private:
    std::FILE* m_file;
};

std::string Written(const CSearchCore& core, RecordFormat format) {
    return WrittenRecords(core, AllRecords(core), format);
}

// Returns the reader's message, which is empty when the text was accepted. The temporary file
// lasts until the read has finished, so nothing in the tests has to keep it.
std::string Read(const std::string& text, CLoadedResults& into) {
    const TextFile file(text);
    return ReadResultFile(file.Fd(), into);
}

bool SameStatus(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.mtimeNs == b.mtimeNs && a.ctimeNs == b.ctimeNs;
}

// Names that every format has to escape, found by a search and saved, then read back into a
// second core: the same rows, the same summary, the same files.
class SavedResults : public MatchFixture {
protected:
    // Four records come out of this tree: the three files of "same bytes" give two, one being the
    // original, top/x and top/y give one, and top/empty gives one. The tests below rely on that
    // count, so a file added here changes their numbers.
    void SetUp() override {
        MatchFixture::SetUp();
        for (const char* name : {"top/a\tb", "top/sub/n\nl\\\xff", "top/q\"c,d"})
            m_tree.WriteFile(name, "same bytes");
        // Both files get the same arguments and so the same content, at a size no other group here
        // has.
        m_tree.WriteFile("top/x", Pattern(40000, 1));
        m_tree.WriteFile("top/y", Pattern(40000, 1));
        m_tree.WriteFile("top/empty", "");
        m_core.m_saSearchPaths = {m_tree / "top"};
        // Without this the empty file would give no record, and the case of a record that has no
        // original would go untested.
        m_core.m_bIncludeEmptyFiles = 1;
        // No file in the tree matches this pattern, so it leaves the count alone.
        m_core.m_filters.excludePatterns = {"*.tmp"};
        m_core.RunSearch();
        ASSERT_EQ(m_core.RecordCount(), 4u);
    }
    // The second core takes the results only when the read gave no message. After a failed read it
    // still holds what it held before, which the test of a malformed file depends on.
    std::string Reopen(RecordFormat format) {
        CLoadedResults loaded;
        const std::string problem = Read(Written(m_core, format), loaded);
        if (problem.empty())
            m_reopened.TakeResults(loaded);
        return problem;
    }
    RecordingReporter m_reopenedReporter;
    // Declared after its reporter because it is built with a reference to it: members are built in
    // this order and destroyed in reverse.
    CSearchCore m_reopened{m_reopenedReporter};
};

TEST_F(SavedResults, JsonComesBackWithItsSearchAndEveryFilesIdentity) {
    ASSERT_EQ(Reopen(RecordFormat::Json), "");
    EXPECT_EQ(m_reopenedReporter.Rows(), m_reporter.Rows());
    EXPECT_EQ(m_reopenedReporter.Texts().back(), Summary());
    EXPECT_FALSE(m_reopened.m_bListingOnly);
    for (std::size_t k = 0; k < m_core.RecordCount(); ++k) {
        // The same index is used in both cores, so this also requires the records to come back in
        // the order they were found.
        const CRecordIdentity& found = m_core.Record(static_cast<int>(k))->identity;
        const CRecordIdentity& read = m_reopened.Record(static_cast<int>(k))->identity;
        EXPECT_EQ(read.hasOriginal, found.hasOriginal);
        EXPECT_TRUE(SameStatus(read.duplicate, found.duplicate)) << k;
        // An original's status is compared only where the search recorded one; the hasOriginal
        // check above already catches a record that gained or lost its original.
        EXPECT_TRUE(!found.hasOriginal || SameStatus(read.original, found.original)) << k;
    }
    // Saved again, the results are what they were, head and all.
    EXPECT_EQ(Written(m_reopened, RecordFormat::Json), Written(m_core, RecordFormat::Json));
}

TEST_F(SavedResults, TsvAndCsvComeBackForListingOnly) {
    for (const RecordFormat format : {RecordFormat::Tsv, RecordFormat::Csv}) {
        // Both formats go through the same core and reporter. Clearing here leaves just the rows
        // of this pass to compare, and the second pass also shows that new results replace the old
        // ones instead of being added to them.
        m_reopenedReporter.Clear();
        ASSERT_EQ(Reopen(format), "");
        EXPECT_EQ(m_reopenedReporter.Rows(), m_reporter.Rows());
        // These formats carry a checksum, a size and two paths but no file identities, so the core
        // must mark the results as a listing.
        EXPECT_TRUE(m_reopened.m_bListingOnly);
        // The rows have no field for totals, so these figures have to be worked out again from the
        // rows.
        EXPECT_EQ(m_reopened.m_nDuplicates, m_core.m_nDuplicates);
        EXPECT_EQ(m_reopened.m_nWastedBytes, m_core.m_nWastedBytes);
        EXPECT_EQ(m_reopened.m_nEmptyFiles, 1);
        EXPECT_EQ(Written(m_reopened, format), Written(m_core, format));
    }
}

// Rows read from tsv and saved again as json name no files: read back, they are listed only.
TEST_F(SavedResults, JsonOfRowsFromTsvIsListedOnly) {
    ASSERT_EQ(Reopen(RecordFormat::Tsv), "");
    const std::string json = Written(m_reopened, RecordFormat::Json);
    // The ending matches both "duplicate_file" and "original_file", so one search rules out either
    // key.
    EXPECT_EQ(json.find("_file\""), std::string::npos) << json;
    CLoadedResults loaded;
    ASSERT_EQ(Read(json, loaded), "");
    EXPECT_FALSE(loaded.identities);
    EXPECT_EQ(loaded.records.Count(), 4u);
    CSearchCore again(m_reopenedReporter);
    again.TakeResults(loaded);
    EXPECT_TRUE(again.m_bListingOnly);
    // The rows have now gone from TSV to JSON and back, and are compared with the first search,
    // not with the step before.
    EXPECT_EQ(Written(again, RecordFormat::Tsv), Written(m_core, RecordFormat::Tsv));
}

TEST_F(SavedResults, AMalformedFileLeavesTheResultsShownAsTheyWere) {
    ASSERT_EQ(Reopen(RecordFormat::Json), "");
    // Drops the calls of the good load, so that the empty list checked below speaks for the failed
    // one alone.
    m_reopenedReporter.Clear();
    const std::string json = Written(m_core, RecordFormat::Json);
    EXPECT_NE(Reopen(RecordFormat::Null), "");
    CLoadedResults loaded;
    // Half the text ends before the results are closed. Whatever was parsed up to the cut must not
    // be left in the loaded object.
    EXPECT_NE(Read(json.substr(0, json.size() / 2), loaded), "");
    EXPECT_EQ(loaded.records.Count(), 0u);
    EXPECT_TRUE(m_reopenedReporter.Calls().empty());
    EXPECT_EQ(m_reopened.RecordCount(), 4u);
}

// One record as the json writer writes it, which each case breaks in one place.
const std::string kJson =
    "{\"format\": \"twinlook-results\", \"version\": 1,\n"
    "\"records\": [\n"
    "{\"crc\": \"AAAAAAAA\", \"size\": 5, \"original\": \"/o\", \"duplicate\": \"/d\", "
    "\"duplicate_file\": {\"device\": 1, \"inode\": 2, \"size\": 5, \"mtime_ns\": 3, "
    "\"ctime_ns\": 4}, \"original_file\": {\"device\": 1, \"inode\": 3, \"size\": 5, "
    "\"mtime_ns\": 3, \"ctime_ns\": 4}}\n"
    "]}\n";

// Replaces the first match only. "size": 5, occurs three times in the template and the first is
// the record's own, so changing it to 6 leaves both files at 5 and makes them disagree. Text that
// is not found fails the check, so a case cannot quietly test the unbroken template.
std::string Broken(const std::string& from, const std::string& to) {
    std::string text = kJson;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The message is compared whole, including its "line N: " start, so a change of wording in the
// reader has to be made here too.
struct MalformedCase {
    const char* name;
    std::string text;
    std::string message;
};

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Malformed, IsRefusedNamingTheLine) {
    CLoadedResults loaded;
    EXPECT_EQ(Read(GetParam().text, loaded), GetParam().message);
    EXPECT_EQ(loaded.records.Count(), 0u);
}

// Shows that the template is accepted, so a refusal in the table comes from the break and not from
// the template. Its single record of size 5 accounts for the 5 wasted bytes.
TEST(MalformedTemplate, IsReadAsItStands) {
    CLoadedResults loaded;
    EXPECT_EQ(Read(kJson, loaded), "");
    EXPECT_EQ(loaded.records.Count(), 1u);
    EXPECT_TRUE(loaded.identities);
    EXPECT_EQ(loaded.wastedBytes, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Malformed,
    ::testing::Values(
        MalformedCase{"Empty", " \n ", "line 2: the file holds no results (it is empty)"},
        MalformedCase{"Truncated", kJson.substr(0, 120),
                      "line 3: the file ends too soon (cut short?): expected a string for "
                      "\"duplicate\""},
        MalformedCase{"TruncatedBetweenRecords", kJson.substr(0, kJson.size() - 4),
                      "line 3: the file ends too soon (cut short?): expected ',' or ']'"},
        MalformedCase{"SizeAsAString", Broken("\"size\": 5,", "\"size\": \"5\","),
                      "line 3: expected a number of 0 or more for \"size\""},
        MalformedCase{"PathNotAString", Broken("\"/d\"", "[\"/d\"]"),
                      "line 3: expected a string for \"duplicate\""},
        MalformedCase{"FractionalInode", Broken("\"inode\": 2", "\"inode\": 2.5"),
                      "line 3: expected a whole number for \"inode\""},
        MalformedCase{"NewerVersion", Broken("\"version\": 1", "\"version\": 2"),
                      "line 1: results of format version 2, newer than this program reads (1)"},
        MalformedCase{"ForeignObject", "{\"records\": []}",
                      "line 1: not a results file of this program: \"format\" and \"version\" do "
                      "not come first"},
        MalformedCase{"OtherFormat", Broken("twinlook-results", "other"),
                      "line 1: not a results file of this program: its \"format\" is not "
                      "\"twinlook-results\""},
        MalformedCase{"ActionListing", "[{\"crc\": \"AAAAAAAA\"}]",
                      "line 1: this is the listing of an action, not saved results"},
        MalformedCase{"MoreAfterTheEnd", kJson + "{}", "line 5: more after the end of the results"},
        MalformedCase{"IdentityWithoutCtime", Broken(", \"ctime_ns\": 4}}", "}}"),
                      "line 3: \"original_file\" has no \"ctime_ns\""},
        MalformedCase{"OneIdentityOnly",
                      Broken(", \"original_file\": {\"device\": 1, \"inode\": 3, \"size\": 5, "
                             "\"mtime_ns\": 3, \"ctime_ns\": 4}",
                             ""),
                      "line 3: the record has one of \"duplicate_file\" and \"original_file\" "
                      "without the other"},
        MalformedCase{"SizeOtherThanTheFiles", Broken("\"size\": 5,", "\"size\": 6,"),
                      "line 3: the record's \"size\" differs from its files' sizes"},
        MalformedCase{"OneFileTwice", Broken("\"inode\": 3", "\"inode\": 2"),
                      "line 3: the record's duplicate and original are one file"},
        MalformedCase{"CrcNotHex", Broken("AAAAAAAA", "AAAAAAAG"),
                      "line 3: expected eight hex digits for \"crc\""},
        MalformedCase{
            "MemberTwice",
            Broken("\"crc\": \"AAAAAAAA\",", "\"crc\": \"AAAAAAAA\", \"crc\": \"AAAAAAAA\","),
            "line 3: expected one \"crc\" only, not a second"},
        MalformedCase{"LoneSurrogate", Broken("\"/d\"", "\"/\\ud800\""),
                      "line 3: a lone surrogate escape inside a string"},
        MalformedCase{"NulInAPath", Broken("\"/d\"", "\"/\\u0000\""),
                      "line 3: a path with a NUL byte for \"duplicate\""},
        MalformedCase{"DeepUnknownMember",
                      Broken("\"records\"", "\"x\": " + std::string(100, '[') +
                                                std::string(100, ']') + ", \"records\""),
                      "line 2: values nested more than 64 deep"},
        MalformedCase{"TsvOfThreeFields", "AAAAAAAA\t5\t/o\t/d\nAAAAAAAA\t5\t/d\n",
                      "line 2: expected four fields separated by tabs (checksum, size, "
                      "original, duplicate), found 3"},
        MalformedCase{"TextListing", "AAAAAAAA  5  /o  =>  /d\n",
                      "line 1: this is the text listing, which is for people: results saved as "
                      "json, tsv or csv can be read back"},
        MalformedCase{"TsvBadEscape", "AAAAAAAA\t5\t/o\t/d\\q\n",
                      "line 1: a backslash that starts no escape in the duplicate"},
        MalformedCase{"CsvOpenQuote", "crc,size,original,duplicate\r\nAAAAAAAA,5,/o,\"/d\r\n",
                      "line 3: the file ends inside a quoted field (cut short?)"}),
    [](const auto& info) { return std::string(info.param.name); });

// 2 GiB of white space before the results: read through, one buffer held at a time.
TEST(HugeInput, TwoGigabytesOfSpacesAreReadWithBoundedMemory) {
    // A pipe holds far less than the input, so writing and reading have to run at the same time,
    // on two threads.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    constexpr std::size_t kChunk = 1 << 20;
#ifdef __SANITIZE_THREAD__
    // ThreadSanitizer watches every byte read, at minutes a gigabyte: 256 MiB, still four
    // times the bound, show the same.
    constexpr std::size_t kChunks = 256;
#else
    // 2048 chunks of 1 MiB make the 2 GiB.
    constexpr std::size_t kChunks = 2048;
#endif
    std::thread writer([fd = pipeFds[1]] {
        std::string chunk(kChunk, ' ');
        chunk.back() = '\n';
        for (std::size_t i = 0; i < kChunks; ++i)
            for (std::size_t done = 0; done < chunk.size();) {
                // A write may take only part of what is offered, so the loop goes on from the
                // first byte not yet written.
                const ssize_t n = ::write(fd, chunk.data() + done, chunk.size() - done);
                if (n <= 0)
                    return;
                done += static_cast<std::size_t>(n);
            }
        (void)!::write(fd, "{}", 2);
        ::close(fd);
    });
    // ru_maxrss is the highest use so far and never falls, so the difference between the two
    // readings is how far the peak rose during the read.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    CLoadedResults loaded;
    const std::string problem = ReadResultFile(pipeFds[0], loaded);
    // The read end is closed only after the writer has finished, since a write to a pipe with no
    // reader raises SIGPIPE and would end the test program.
    writer.join();
    ::close(pipeFds[0]);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(problem, "line " + std::to_string(kChunks + 1) +
                           ": not a results file of this program: \"format\" and \"version\" do "
                           "not come first");
    // ru_maxrss is in KiB: the peak grew by less than 64 MiB while 2 GiB went through.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);
}

} // namespace
