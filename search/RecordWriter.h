#pragma once

#include "KeepRules.h"
#include "ResultActions.h"
#include "TextEscapes.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CSearchCore;
struct CRecordView;

// The forms a list of result records is written in, by the command line and by the window.
// Text: one line per record for people. Tsv and Csv: one record per line after a header (Csv
// only), for scripts and spreadsheets. Json: one object with the records, the records grouped
// by original, and the run's counters, after a head naming the search that found them (so
// that the file can be opened again, and acted on against each file's identity). Null: each
// duplicate's path as raw bytes and a NUL.
enum class RecordFormat { Text, Tsv, Csv, Json, Null };

// The version of the json results' layout, raised whenever a reader of an older one would
// misread a newer one; fields added beside the others keep it.
inline constexpr int kResultsFormatVersion = 1;
// The json results' "format" field.
inline constexpr std::string_view kResultsFormatName = "twinlook-results";

// A record's texts as a listing shows them: an empty file's checksum as eight zeros; and the
// identities of its files, which a listing of records in json carries.
struct CListedRecord {
    std::string_view crc;
    std::string_view size;
    std::string_view original;
    std::string_view duplicate;
    bool emptyFile = false;
    const CRecordIdentity* identity = nullptr;
};
CListedRecord ListedRecord(const CRecordView& record);

// What an action made of a record, in the listing of the action.
struct CListedOutcome {
    const CActionKind& kind;
    CActionOutcome::Result result;
    std::string_view reason;
    bool dryRun;
    // The copy its group keeps, where keepers are chosen; the record's original is then that
    // copy. Empty otherwise.
    std::string_view kept = {};
};

// Every record of the core, in the order found.
std::vector<int> AllRecords(const CSearchCore& core);

// Writes the given result records of the core, in the given order, in the chosen format.
// Where keepers are chosen (keep given), json's groups name each one's keeper ("keep"), and
// the null form lists, in each group's place, the copies the keeper leaves to free (none
// below a protected folder). false when a write failed (a full disk, a closed pipe); the
// caller still flushes and checks.
bool WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* out, const CKeepChoice* keep = nullptr);

// The listing of an action, one record at a time as it is acted on: each record's fields as
// they were before the action, and what became of it (text: "trashed: PATH"; null: only the
// paths done).
class COutcomeListing {
public:
    COutcomeListing(RecordFormat format, std::FILE* out);
    void Add(const CListedRecord& record, const CListedOutcome& outcome);
    // The foot; false when a write failed.
    bool Finish();

private:
    RecordFormat m_format;
    std::FILE* m_out;
    std::size_t m_entries = 0;
    bool m_ok = true;
};
