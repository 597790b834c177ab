#include "SearchPathCheck.h"

#include <unistd.h>

bool SearchPathExists(const std::string& path) {
    // Text with a NUL in it would test only the part before it, which is another path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    return ::access(path.c_str(), F_OK) == 0;
}
