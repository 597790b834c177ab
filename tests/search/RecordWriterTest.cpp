/*
 * Checks how result records are turned into text, first the escaping of single paths and then
 * whole outputs in the JSON, text, TSV, CSV and null-separated formats. The fixture fills a search
 * core by hand, without running a search, and passes a list of record numbers to the writer. That
 * list decides which records appear and in what order, while the JSON summary comes from the
 * core's totals. The last test writes to a device that is always full, to see the failure
 * reported.
 */
#include "RecordWriter.h"

#include "SearchCore.h"
#include "WrittenRecords.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct EscapeCase {
    const char* name;
    std::string path;
    // Control bytes, backslashes and bytes that are not UTF-8 become visible escapes, while quotes
    // and commas stay as they are.
    std::string line;
    std::string json;
    // A comma, quote or line break puts the field in quotes, where line breaks stay raw and quotes
    // are doubled. Backslashes are doubled too, so an escaped bad byte such as \xff cannot be
    // confused with a name that really holds those four characters.
    std::string csv;
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, KeepsEveryByteOnOneLine) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapeForLine(c.path), c.line);
    EXPECT_EQ(JsonString(c.path), c.json);
    EXPECT_EQ(CsvField(c.path), c.csv);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Escaping,
    ::testing::Values(
        EscapeCase{"Plain", "/a/b c", "/a/b c", "\"/a/b c\"", "/a/b c"},
        EscapeCase{"Utf8", "/ä/€", "/ä/€", "\"/ä/€\"", "/ä/€"},
        EscapeCase{"Tab", "a\tb", "a\\tb", "\"a\\tb\"", "a\tb"},
        EscapeCase{"Newline", "a\nb\r", "a\\nb\\r", "\"a\\nb\\r\"", "\"a\nb\r\""},
        EscapeCase{"Backslash", "a\\b", "a\\\\b", "\"a\\\\b\"", "a\\\\b"},
        EscapeCase{"Quote", "a\"b", "a\"b", "\"a\\\"b\"", "\"a\"\"b\""},
        EscapeCase{"Comma", "a,b", "a,b", "\"a,b\"", "\"a,b\""},
        EscapeCase{"Control", "a\x01\x7f", "a\\x01\\x7f", "\"a\\u0001\x7f\"", "a\x01\x7f"},
        EscapeCase{"NotUtf8", "a\xff\xc3", "a\\xff\\xc3", "\"a\\udcff\\udcc3\"", "a\\xff\\xc3"},
        EscapeCase{"NotUtf8Quoted", "\xff,\"", "\\xff,\"", "\"\\udcff,\\\"\"", "\"\\xff,\"\"\""},
        EscapeCase{"TruncatedSequence", "\xe2\x82", "\\xe2\\x82", "\"\\udce2\\udc82\"",
                   "\\xe2\\x82"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Records built by hand, as the window hands them over: some of them, in the order shown.
class WritingRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // Records are numbered from 0 in the order appended, and the tests pick them by that
        // number. Records 0 and 2 share original, checksum and size, so they form one group in the
        // JSON.
        Add("/o1", "/d1", "AAAAAAAA", "5");
        Add("/o2", "/d2", "BBBBBBBB", "7");
        Add("/o1", "/d3", "AAAAAAAA", "5");
        CRecordIdentity empty;
        // The values are size, device, inode, and modification and change times in nanoseconds.
        // The negative time lies before the epoch and must keep its sign. The original's identity
        // stays unset and is written as null.
        empty.duplicate = {0, 3, 12, -1500000000, 1772373909000000007, true};
        m_core.AppendRecord("0", "0", "No Original (Empty File)", "/e", empty);
        m_core.m_searched.started = 1772373909;
        m_core.m_searched.paths = {"/", "/m\xff"};
        m_core.m_searched.filters.excludePatterns = {"*.tmp"};
        m_core.m_searched.filters.minSize = 1;
        m_core.m_nDuplicates = 3;
        // 5 + 7 + 5 from the first three records; the empty file adds nothing and is not counted
        // as a duplicate either.
        m_core.m_nWastedBytes = 17;
        m_core.m_nFilesFound = 7;
        m_core.m_nDirsFound = 2;
    }
    void Add(const char* original, const char* duplicate, const char* crc, const char* size) {
        const std::int64_t size_ = std::stoll(size);
        // The duplicate's identity comes first, then the original's. Different devices, inodes and
        // times make a mix-up of the two show in the JSON.
        CRecordIdentity identity{
            {size_, 1, 10, 100, 200, true}, {size_, 2, 20, 300, 400, true}, true};
        m_core.AppendRecord(crc, size, original, duplicate, identity);
    }
    std::string Write(const std::vector<int>& records, RecordFormat format) {
        return WrittenRecords(m_core, records, format);
    }
    struct NoReporter : CSearchReporter {
        void SetStatusText(const std::string&) override {}
        void SetRange64(std::int64_t) override {}
        void SetPos64(std::int64_t) override {}
        void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {}
        void DeleteAllRows() override {}
        void RunFailed(const std::string&) override {}
        void UnlockControls() override {}
    } m_reporter;
    // Declared after m_reporter, so the reporter exists before the core is given it and is
    // destroyed after the core.
    CSearchCore m_core{m_reporter};
};

// The head names the search; each record carries its files' identities.
TEST_F(WritingRecords, JsonGroupsFollowTheOrderGiven) {
    // Giving the records backwards shows that groups follow this order and not the stored one:
    // record 2 comes before 1, so the AAAAAAAA group leads, with /d3 ahead of /d1. Record 3 has no
    // original and joins no group.
    EXPECT_EQ(Write({3, 2, 1, 0}, RecordFormat::Json),
              "{\n\"format\": \"twinlook-results\", \"version\": 1, \"program\": "
              "\"corvena " TWINLOOK_VERSION
              "\",\n\"searched_at\": \"2026-03-01T14:05:09Z\",\n\"search_paths\": [\"/\", "
              "\"/m\\udcff\"],\n"
              "\"options\": {\"fast\": false, \"include_empty\": false, \"exclude\": [\"*.tmp\"], "
              "\"min_size\": 1, \"max_size\": 9223372036854775807},\n\"records\": [\n"
              "{\"crc\": \"00000000\", \"size\": 0, \"original\": null, \"duplicate\": \"/e\", "
              "\"duplicate_file\": {\"device\": 3, \"inode\": 12, \"size\": 0, \"mtime_ns\": "
              "-1500000000, "
              "\"ctime_ns\": 1772373909000000007}, \"original_file\": null},\n"
              "{\"crc\": \"AAAAAAAA\", \"size\": 5, \"original\": \"/o1\", \"duplicate\": \"/d3\", "
              "\"duplicate_file\": {\"device\": 1, \"inode\": 10, \"size\": 5, \"mtime_ns\": 100, "
              "\"ctime_ns\": 200}, \"original_file\": {\"device\": 2, \"inode\": 20, \"size\": 5, "
              "\"mtime_ns\": 300, \"ctime_ns\": 400}},\n"
              "{\"crc\": \"BBBBBBBB\", \"size\": 7, \"original\": \"/o2\", \"duplicate\": \"/d2\", "
              "\"duplicate_file\": {\"device\": 1, \"inode\": 10, \"size\": 7, \"mtime_ns\": 100, "
              "\"ctime_ns\": 200}, \"original_file\": {\"device\": 2, \"inode\": 20, \"size\": 7, "
              "\"mtime_ns\": 300, \"ctime_ns\": 400}},\n"
              "{\"crc\": \"AAAAAAAA\", \"size\": 5, \"original\": \"/o1\", \"duplicate\": \"/d1\", "
              "\"duplicate_file\": {\"device\": 1, \"inode\": 10, \"size\": 5, \"mtime_ns\": 100, "
              "\"ctime_ns\": 200}, \"original_file\": {\"device\": 2, \"inode\": 20, \"size\": 5, "
              "\"mtime_ns\": 300, \"ctime_ns\": 400}}\n"
              "],\n\"groups\": [\n"
              "{\"crc\": \"AAAAAAAA\", \"size\": 5, \"original\": \"/o1\", \"duplicates\": "
              "[\"/d3\", \"/d1\"]},\n"
              "{\"crc\": \"BBBBBBBB\", \"size\": 7, \"original\": \"/o2\", \"duplicates\": "
              "[\"/d2\"]}\n"
              "],\n\"summary\": {\"duplicate_files\": 3, \"wasted_bytes\": 17, "
              "\"unaccessible\": 0, \"total_files\": 7, \"total_directories\": 2}\n}\n");
}

TEST_F(WritingRecords, EachFormatWritesOnlyTheRecordsGiven) {
    EXPECT_EQ(Write({1}, RecordFormat::Text), "BBBBBBBB  7  /o2  =>  /d2\n");
    // The checksum "0" is padded to eight digits, and the placeholder text for a missing original
    // becomes an empty field.
    EXPECT_EQ(Write({3, 1}, RecordFormat::Tsv), "00000000\t0\t\t/e\nBBBBBBBB\t7\t/o2\t/d2\n");
    EXPECT_EQ(Write({3, 1}, RecordFormat::Csv),
              "crc,size,original,duplicate\r\n00000000,0,,/e\r\nBBBBBBBB,7,/o2,/d2\r\n");
    // The CSV heading is written even when no record is chosen.
    EXPECT_EQ(Write({}, RecordFormat::Csv), "crc,size,original,duplicate\r\n");
    // The length is given because the string would otherwise end at the first null byte: two names
    // of three characters, each with its terminator, make 8.
    EXPECT_EQ(Write({2, 0}, RecordFormat::Null), std::string("/d3\0/d1\0", 8));
    EXPECT_EQ(Write({}, RecordFormat::Null), "");
}

TEST_F(WritingRecords, AFullDiskIsReported) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Without buffering, writes reach the device at once and fail there; otherwise the error might
    // not appear until a flush. The call has to come before any output on the stream.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_FALSE(WriteRecords(m_core, {0, 1, 2, 3}, RecordFormat::Json, full));
    std::fclose(full);
}

} // namespace
