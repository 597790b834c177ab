#pragma once

#include <dirent.h>

// How many descriptors the process has open (the count's own included, and "." and "..").
inline int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}
