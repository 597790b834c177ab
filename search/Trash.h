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
