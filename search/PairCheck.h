#pragma once
#include "FileDescriptor.h"
#include <string>

struct FileStatus;
class CSearchCore;
// A file of a record, reached through its parent folder after the re-check.
struct CCheckedFile {
    CFileDescriptor folder; // the folder holding it, opened without following a link
    std::string name;       // its last path component
};
// The file at `path` is still the file matched (device, inode, size, mtime, ctime), looked at
// through its parent folder without following links; fills file with that folder and its name.
bool RecheckFile(const CSearchCore& core, const std::string& path, const FileStatus& matched,
                 CCheckedFile& file);
// Both files of record k are still the files matched (device, inode, size, mtime, ctime),
// looked at through their parent folders without following links. Fills duplicate, and
// original when the record has one (an empty file's record has none). False when either
// file changed, vanished or is no longer a regular file, or the record is blank.
bool RecheckRecord(const CSearchCore& core, int k, CCheckedFile& duplicate, CCheckedFile& original);
// Deletes a re-checked file through the folder the check opened, unless the user may not write
// it (a file with no write bit counts as read-only for root too).
bool UnlinkCheckedFile(const CCheckedFile& file);
// The path, looked up again as the re-check looks it up, still leads to the folder the check
// went through: no folder on it was renamed or swapped for a link since.
bool PathStillLeadsTo(const CSearchCore& core, const std::string& path, const CCheckedFile& file);
