#pragma once

#include "LoadedResults.h"

#include <string>

class CSearchCore;

// What Open Results reads on its worker: the results, or why they could not be read (empty
// when they were).
struct COpenedResults {
    std::string path; // as the file system names it
    // The status line before the file was read, shown again when it cannot be (UI thread).
    std::string shownStatus;
    CLoadedResults results;
    std::string problem;
};

// Reads the results saved at opened.path (on any thread): json with each file as it was found,
// which every command then checks again; tsv and csv for listing only. The problem names the
// line of what is wrong.
void ReadResults(COpenedResults& opened);
// Shows results read in place of the rows (on the UI thread), as the search that found them
// did: the rows, with the file's first record on top, and the summary.
void ShowResults(CSearchCore& core, CLoadedResults& results);
