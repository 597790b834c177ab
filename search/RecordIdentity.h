#pragma once

#include "FileStatus.h"

// The files behind one result record as the matching pass saw them (one stat each, taken in the
// size pass before any byte was read), so a later deletion can refuse a file that has changed
// since it was compared. An empty-file record has no original: hasOriginal is false there.
struct CRecordIdentity {
    FileStatus duplicate;
    FileStatus original;
    bool hasOriginal = false;
};
