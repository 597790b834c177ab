/*
 * Turns saved results back into records, keeping none of them if any part fails. ReadResultFile
 * picks the format from the first character after leading spaces and passes the same input on to
 * that format's reader. AppendReadRecord checks a record before storing it, and CountRecords
 * derives the totals from what was stored. A failed check throws, and ReadResultFile turns that
 * into the returned message.
 */
#include "ResultFileReader.h"

#include "CoreTexts.h"
#include "Crc32.h"
#include "LoadedResults.h"
#include "ResultFileParts.h"

#include <climits>

namespace {

bool IsCrcText(std::string_view text) {
    if (text.size() != kCrcTextLength)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// A path as a record can hold one: not empty, and no NUL, which no name can hold.
void CheckPath(std::int64_t line, std::string_view path, std::string_view name) {
    if (path.empty())
        CByteInput::FailAt(line, "an empty path for " + std::string(name));
    if (path.find('\0') != std::string_view::npos)
        CByteInput::FailAt(line, "a path with a NUL byte for " + std::string(name));
}

} // namespace

void AppendReadRecord(CLoadedResults& into, std::int64_t line, const CReadRecord& record) {
    // Record indexes are ints: the last record let in gets index INT_MAX - 1, so the casts to int
    // in CountRecords and CResultRecords::Append cannot overflow.
    if (into.records.Count() >= static_cast<std::size_t>(INT_MAX))
        CByteInput::FailAt(line, "more records than can be shown");
    if (!IsCrcText(record.crc))
        CByteInput::FailAt(line, "expected eight hex digits for \"crc\"");
    if (record.size < 0)
        CByteInput::FailAt(line, "a negative \"size\"");
    CheckPath(line, record.duplicate, "\"duplicate\"");
    if (!record.original) {
        // An empty file must come in its shown form, with eight zeros, but is stored in the
        // recorded form, so it reads like one a search appended.
        if (record.crc != kEmptyRowCrcText || record.size != 0)
            CByteInput::FailAt(line, "a record without an original must be an empty file's "
                                     "(checksum 00000000, size 0)");
        into.records.Append(kEmptyRecordText, kEmptyRecordText, NoOriginalEmptyFile(),
                            record.duplicate, record.identity);
        return;
    }
    CheckPath(line, *record.original, "\"original\"");
    into.records.Append(record.crc, std::to_string(record.size), *record.original, record.duplicate,
                        record.identity);
}

void CountRecords(CLoadedResults& into) {
    into.duplicates = into.wastedBytes = into.emptyFiles = 0;
    for (std::size_t k = 0; k < into.records.Count(); ++k) {
        const CRecordView record = *into.records.Record(static_cast<int>(k));
        if (record.EmptyFile()) {
            ++into.emptyFiles;
            continue;
        }
        ++into.duplicates;
        // Only duplicates count as waste, not their original: two duplicates of 100 bytes and one
        // empty file give duplicates 2, wastedBytes 200 and emptyFiles 1.
        into.wastedBytes += record.SizeValue();
    }
    // Inferred from the records, so a search that included empty files but found none reads as one
    // without them.
    into.search.includeEmpty = into.emptyFiles > 0;
}

std::string ReadResultFile(int fd, CLoadedResults& into) {
    try {
        CByteInput in(fd);
        const int first = in.SkipSpaces();
        if (first < 0)
            in.Fail("the file holds no results (it is empty)");
        if (first == '[')
            in.Fail("this is the listing of an action, not saved results");
        if (first == '{')
            ReadJsonResults(in, into);
        else
            ReadTableResults(in, into);
        return {};
    } catch (const CReadError& error) {
        into.records.Clear();
        return error.what();
    }
}
