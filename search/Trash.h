#pragma once

#include <string>

// Moves the file at `path` (bytes, any encoding) to the freedesktop.org trash: the user's
// own, or the trash folder of the volume the file is on. Nothing is ever unlinked instead:
// a file that cannot be trashed stays where it is. True when trashed, else false with the
// reason.
bool MoveToTrash(const std::string& path, std::string& reason);
