#pragma once

#include <string>
#include <string_view>

// The existence test a search path must pass before it is added: a folder or a file passes
// (relative paths from the current folder); access rights are not tested. The refusal's text
// is kPathMissingMessage (CoreTexts.h).

bool SearchPathExists(const std::string& path);

// What a path dropped on the window or given at its start adds: a folder (or a link to one)
// itself, any other entry the folder that holds it, and a path that does not exist itself, so
// that the existence test refuses it.
std::string FolderToSearch(const std::string& path);

// Whether a search path can be searched: 0 when it opens as a folder, else the errno of the
// failed open (a file is ENOTDIR, a folder the user may not read EACCES). The window lists such
// a path all the same (its search counts what it cannot read); the command line refuses it,
// saying why.
int SearchPathOpenError(const std::string& path);
