#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Folders whose files no command ever removes or replaces. A file is protected when its path
// lies at or below one of them at a '/' boundary (byte for byte, trailing '/' trimmed, as the
// overlap rule compares search paths), or when any folder above it, looked up through the
// folder the re-check opened, is one of them: so a protected folder reached through another
// path (a link above it, a bind mount, a relative search path) still protects.
class CProtectedFolders {
public:
    // Adds a folder; false when it is not a folder that exists (nothing is added then).
    bool Add(const std::string& folder);
    bool Empty() const { return m_paths.empty(); }
    const std::vector<std::string>& Folders() const { return m_given; }

    // Whether the path lies at or below a protected folder, by its bytes alone.
    bool CoversPath(std::string_view path) const;
    // Whether the open folder `fd`, or a folder above it, is a protected folder.
    bool CoversFolder(int fd) const;

private:
    std::vector<std::string> m_given;
    std::set<std::string, std::less<>> m_paths;              // trimmed, as given and resolved
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_ids; // device and inode
};
