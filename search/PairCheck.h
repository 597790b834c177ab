#pragma once
#include "FileDescriptor.h"
#include <string>
class CSearchCore;
// A file of a record, reached through its parent folder after the re-check.
struct CCheckedFile {
    CFileDescriptor folder; // the folder holding it, opened without following a link
    std::string name;       // its last path component
};
// Both files of record k are still the files matched (device, inode, size, mtime, ctime),
// looked at through their parent folders without following links. Fills duplicate, and
// original when the record has one (an empty file's record has none). False when either
// file changed, vanished or is no longer a regular file, or the record is blank.
bool RecheckRecord(const CSearchCore& core, int k, CCheckedFile& duplicate, CCheckedFile& original);
// The path, looked up again as the re-check looks it up, still leads to the folder the check
// went through: no folder on it was renamed or swapped for a link since.
bool PathStillLeadsTo(const CSearchCore& core, const std::string& path, const CCheckedFile& file);
