#pragma once

#include "FileDescriptor.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

// Status queries of names that come folder by folder, as a scan lists them. A query by the
// whole path looks up every folder on it again; from the second name in a row of one folder
// on, that folder is held open and only the last name is looked up in it. It answers as
// stat(path) does, links followed.
class CSiblingStatus {
public:
    // path must be followed by a NUL, as a packed list's entries are.
    bool Stat(std::string_view path, struct stat& st);

private:
    std::string m_folder;   // the previous name's folder
    CFileDescriptor m_open; // m_folder, once two names in a row lay in it
    bool m_tried = false;   // whether m_folder was opened, or could not be
};
