#pragma once

#include <cstdint>
#include <string>

// Every text the search and the deletions put on the status line, and the record text of an
// empty file, defined once. Counts are signed 64-bit; file numbers during the size and
// matching passes are unsigned 32-bit, as the status line has always shown them.

std::string StatusReady();
std::string StatusNoSearchPath();

// " Found %I64d files in %I64d directories..." after every directory entry.
std::string StatusFoundRunning(std::int64_t files, std::int64_t dirs);
// The same without the dots, each time a folder has been read to its end.
std::string StatusFoundDone(std::int64_t files, std::int64_t dirs);
// Both of the above into a reused string, so the scan does not allocate per entry.
void FormatStatusFound(std::string& out, std::int64_t files, std::int64_t dirs, bool running);

std::string StatusReadingSizes();
std::string StatusReadingSizeOf(std::uint32_t fileNumber, std::int64_t files);
std::string StatusSearching(std::uint32_t fileNumber, std::int64_t files);
// The two above into a reused string: they follow every file of a run.
void FormatStatusReadingSizeOf(std::string& out, std::uint32_t fileNumber, std::int64_t files);
void FormatStatusSearching(std::string& out, std::uint32_t fileNumber, std::int64_t files);

// The summary of a run; the wasted space is formatted with FormatSize.
std::string StatusSummary(std::int64_t duplicates, std::int64_t wastedBytes,
                          std::int64_t unaccessible, std::int64_t files, std::int64_t dirs);
std::string StatusSummaryWithEmpty(std::int64_t duplicates, std::int64_t wastedBytes,
                                   std::int64_t emptyFiles, std::int64_t unaccessible,
                                   std::int64_t files, std::int64_t dirs);

// After deleting the selected duplicates and empty files.
std::string StatusDuplicatesDeleted(std::int64_t deleted, std::int64_t wastedBytes,
                                    std::int64_t unaccessible);
// After deleting the selected originals.
std::string StatusOriginalsDeleted(std::int64_t deleted, std::int64_t wastedBytes);
// During Delete All.
std::string StatusDeletingFile(std::int64_t number, std::int64_t total);
// At the end of Delete All (no comma after the wasted space, unlike the selected-duplicates text).
std::string StatusDeleteAllDone(std::int64_t deleted, std::int64_t wastedBytes,
                                std::int64_t unaccessible);

// After moving, hard-linking or cloning duplicates, in the window and on the command line.
std::string StatusMovedToTrash(std::int64_t done, std::int64_t wastedBytes,
                               std::int64_t unaccessible);
std::string StatusDuplicatesLinked(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible);
std::string StatusDuplicatesCloned(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible);

// The original column of an empty file's record.
std::string NoOriginalEmptyFile();
