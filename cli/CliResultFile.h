#pragma once

#include "CliOptions.h"

#include <cstdio>

class CSearchCore;

// --from: reads the saved results into the core as the search that found them left them, or
// says on err why they cannot be read (the line and what is wrong) and returns exit status 2.
// Results without the identities of their files (tsv, csv, json saved from their rows) are
// refused for an action.
int ReadCliResults(const CCliOptions& options, CSearchCore& core, std::FILE* err);
