#pragma once

#include <string_view>

// A search path without its trailing '/': "/data/" names the folder "/data" does, and the
// root "/" trims to "", so that its children come out as "/name".
inline std::string_view WithoutTrailingSlashes(std::string_view path) {
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    return path;
}
