#pragma once

#include "KeepRules.h"
#include "RecordWriter.h"
#include "ResultActions.h"

#include <cstdio>

class CSearchCore;

// Acts on every record's duplicate in the order found (or, in a dry run, re-checks and tells
// what it would do), writing one line per record to `out` in the format and the action's
// result line to `err` (none when it is null, for --quiet). Where keepers are chosen (`keep`), each
// group is acted on whole in the place of its first record: every copy but the keeper freed against
// the keeper. True when every action was done (or would be).
bool RunCliAction(CSearchCore& core, ReclaimAction action, bool dryRun, const CKeepChoice* keep,
                  RecordFormat format, std::FILE* out, std::FILE* err);
