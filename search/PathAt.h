#pragma once

#include "FileDescriptor.h"

#include <cstddef>
#include <string>
#include <sys/stat.h>

// Paths of any length. The kernel refuses a path of PATH_MAX bytes or more in one call, so a
// longer one is opened a folder at a time with openat, each folder from the one above it.

// Opens the folder holding the last component of path and gives that component. The first
// `followed` bytes of path (a whole number of components, say the search path the user gave,
// which may pass through a symbolic link) resolve as any open resolves them; every folder below
// them is opened by its name without following a link, so one swapped for a link is refused.
// False when a folder cannot be opened or path ends in '/'.
bool OpenParentFolder(const std::string& path, std::size_t followed, CFileDescriptor& folder,
                      std::string& name);

// open(path, flags), for a path of any length.
CFileDescriptor OpenPath(const char* path, int flags);

// stat(path), for a path of any length.
bool StatPath(const char* path, struct stat& st);
