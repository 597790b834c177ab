#pragma once

#include <string>
#include <string_view>

// The existence test a search path must pass before it is added: a folder or a file passes
// (relative paths from the current folder); access rights are not tested. The refusal's text,
// which the command line prints too.
inline constexpr std::string_view kPathMissingMessage = "Path Does Not Exist Or Is Not Accessable!";

bool SearchPathExists(const std::string& path);
