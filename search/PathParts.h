#pragma once

#include <string_view>

// The name a path ends in: all after its last '/', or the whole path when it has none.
inline std::string_view NameOfPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The folder a path's name is in: all before its last '/', "/" for a name at the root, and
// empty when the path has no '/'.
inline std::string_view FolderOfPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}
