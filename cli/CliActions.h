#pragma once

#include "RecordWriter.h"
#include "ResultActions.h"

#include <cstdio>

class CSearchCore;

// Acts on every record's duplicate in the order found (or, in a dry run, re-checks and tells
// what it would do), writing one line per record to `out` in the format and the action's
// result line to `err`. True when every action was done (or would be).
bool RunCliAction(CSearchCore& core, ReclaimAction action, bool dryRun, RecordFormat format,
                  std::FILE* out, std::FILE* err);
