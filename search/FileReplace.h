#pragma once

#include "FileStatus.h"
#include "PairCheck.h"

#include <string>

// Replacing a re-checked duplicate by its original's data without the duplicate's path ever
// going missing: the replacement is made under a temporary name in the duplicate's folder and
// renamed over the duplicate in one step. On any failure the temporary name is removed and
// the duplicate is left as it was. Each returns true when done, else false with a short
// reason. The matched statuses are the two files as the search saw them: a file found changed
// on the way (a name swapped, a duplicate written to) is refused.

// The duplicate becomes a hard link to the original (same file system only).
bool ReplaceWithHardLink(const CCheckedFile& original, const FileStatus& matchedOriginal,
                         const CCheckedFile& duplicate, const FileStatus& matchedDuplicate,
                         std::string& reason);

// The duplicate becomes a copy-on-write clone of the original (FICLONE), keeping the
// duplicate's owner, mode and access and modification times where permitted.
bool ReplaceWithClone(const CCheckedFile& original, const FileStatus& matchedOriginal,
                      const CCheckedFile& duplicate, const FileStatus& matchedDuplicate,
                      std::string& reason);
