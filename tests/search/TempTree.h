/*
 * Ties a uniquely named folder to the life of one object: the constructor makes it, Write and
 * MakeDir fill it and return full paths to search, and the destructor removes it all.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

// A temporary folder that removes itself, with helpers to lay out files in it.
class TempTree {
public:
    TempTree() {
        // mkdtemp writes the final name over the X's, so it needs a modifiable string. If it
        // fails, Root() is empty.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "twinlook-match-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempTree() {
        // The overloads taking an error code keep a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }
    // A copy would remove the same folder a second time.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& rel) const { return m_root + "/" + rel; }

    // Writes the file, making its folders; returns its full path.
    std::string Write(const std::string& rel, const std::string& bytes) const {
        const std::string path = Path(rel);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string MakeDir(const std::string& rel) const {
        const std::string path = Path(rel);
        std::filesystem::create_directories(path);
        return path;
    }

private:
    std::string m_root;
};
