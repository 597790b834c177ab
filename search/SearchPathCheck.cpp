#include "SearchPathCheck.h"

#include <unistd.h>

bool SearchPathExists(const std::string& path) {
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}
