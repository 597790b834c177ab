#pragma once

#include "RecordWriter.h"

#include <cstdio>

class CFolderFigures;
class CSearchCore;

// Writes where the wasted space lies instead of the records: the folders holding wasted space,
// the most first, then the pairs of folders that copy each other, the most shared first.
// Text aligned for people; tsv and csv one line per folder or pair, a kind column first; json
// one object with the folders, the pairs and the counts. Not for Null, which lists files.
// false when a write failed (a full disk, a closed pipe).
bool WriteFolderReport(const CSearchCore& core, const CFolderFigures& figures, RecordFormat format,
                       std::FILE* out);
