#pragma once

#include "RecordWriter.h"

#include <cstdint>
#include <cstdio>
#include <string>

class CFolderFigures;
class CSearchCore;

// The part of a folder's bytes that its duplicates waste, as a whole percent for people: "<1%"
// for a part too small to round to one.
std::string WasteShareText(std::int64_t wastedBytes, std::int64_t bytes);

// Writes where the wasted space lies instead of the records: the folders holding wasted space,
// the most first, then the pairs of folders that copy each other, the most shared first.
// Text aligned for people; tsv and csv one line per folder or pair, a kind column first; json
// one object with the folders, the pairs and the counts. Not for Null, which lists files.
// false when a write failed (a full disk, a closed pipe).
bool WriteFolderReport(const CSearchCore& core, const CFolderFigures& figures, RecordFormat format,
                       std::FILE* out);
