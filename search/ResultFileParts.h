#pragma once

// What the readers of each results format share (ResultFileReader.cpp and its two formats).
#include "ByteInput.h"
#include "ResultRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CLoadedResults;

// Json results, whole, from the first '{' on.
void ReadJsonResults(CByteInput& in, CLoadedResults& into);
// Tsv or csv results, told apart by the header line csv has.
void ReadTableResults(CByteInput& in, CLoadedResults& into);

// One record as a file gives it: an empty file's has no original. Appended after its texts
// are checked as the writer writes them; a record that breaks them fails naming `line`.
struct CReadRecord {
    std::string crc;
    std::int64_t size = 0;
    std::optional<std::string> original;
    std::string duplicate;
    CRecordIdentity identity;
};
void AppendReadRecord(CLoadedResults& into, std::int64_t line, const CReadRecord& record);
// The counters a file without them stands for: its records'.
void CountRecords(CLoadedResults& into);
