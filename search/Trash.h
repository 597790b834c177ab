#pragma once

#include "FileStatus.h"
#include "PairCheck.h"

#include <string>

// Moves a re-checked file to the freedesktop.org trash through the folder descriptor its check
// went through, never by its path: to the home trash when the file is on the home trash's file
// system, else to the trash of the volume it is on. The entry's .trashinfo is written first,
// then the file is renamed into the trash's files/ in one step; it is never copied, and never
// unlinked instead. `matched` is the file as the search saw it: another file swapped in under
// its name as it is moved goes back, refused. `listed` is the path the file was listed under,
// for the entry when the kernel cannot name the folder. True when trashed, else false with the
// reason.
bool MoveToTrash(const CCheckedFile& file, const FileStatus& matched, const std::string& listed,
                 std::string& reason);

// The reasons a file is not trashed, beside the system's own.
inline constexpr const char* kInTrashReason = "already in a trash folder";
inline constexpr const char* kTrashElsewhereReason = "the trash is on another file system";
inline constexpr const char* kTrashNotOwnReason = "the trash folder belongs to another user";
inline constexpr const char* kTrashNotFolderReason = "the trash folder is a link or not a folder";
inline constexpr const char* kNoTopFolderReason = "the volume's top folder cannot be found";
inline constexpr const char* kCannotMakeTrashReason = "the trash folder cannot be made";
