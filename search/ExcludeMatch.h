#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether a name matches a shell glob, byte by byte and case-sensitively, as fnmatch(3) with
// no flags matches in the C locale, whatever locale the process runs in: '*' matches any run
// of bytes and '?' one byte, a leading dot included; "[...]" matches one byte of a set and
// "[!...]" or "[^...]" one byte not in it, with ranges ("a-z", by byte value) and the classes
// "[:alpha:]" and the like over ASCII; a backslash takes the next byte as it is. A '[' with
// no closing ']' is itself. A pattern that ends in a lone backslash matches nothing, and so
// does a set at an unknown class name, unless a member before it matched. Collating symbols
// ("[.a.]", "[=a=]") are not special.
bool GlobMatches(std::string_view pattern, std::string_view name);

// Whether any of the patterns matches the name.
bool MatchesAnyPattern(const std::vector<std::string>& patterns, std::string_view name);
