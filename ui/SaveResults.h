#pragma once

#include "RecordWriter.h"

#include <QString>

#include <optional>
#include <vector>

class CSearchCore;

// The format a results file is written in, from the end of its name (.tsv, .csv, .json, in
// any case); none for another name.
std::optional<RecordFormat> RecordFormatOfName(const QString& path);

// Writes the records, in the order given, to `path` through a temporary file in the same
// folder that replaces it only once everything is written, so a failure leaves whatever was
// there before and no half-written file. An empty text on success, else the reason.
QString SaveRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                    const QString& path);
