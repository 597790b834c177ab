#pragma once

#include <QString>

class CSearchCore;

// Reads results saved earlier from `path` into the core, which shows them as the search that
// found them did: the rows, the summary, and (from json) each file as it was found, which every
// command checks again. An empty text on success, else the reason (naming the line of what is
// wrong); a file that cannot be read leaves the rows as they were. The file's first record is
// the top row.
QString OpenRecords(CSearchCore& core, const QString& path);
