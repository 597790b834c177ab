#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A fresh folder under the temp directory, removed with everything in it afterwards, even
// where a test took away the permissions of something inside.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "twinlook-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        m_path = pattern;
    }
    ~TempDir() {
        GiveBackPermissions(m_path);
        // rm copes with trees deeper than PATH_MAX, which std::filesystem does not.
        const std::string command = "rm -rf -- '" + m_path + "'";
        if (std::system(command.c_str()) != 0)
            ADD_FAILURE() << "could not remove " << m_path;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view relative) const {
        return m_path + "/" + std::string(relative);
    }

    std::string WriteFile(std::string_view relative, std::string_view bytes) const {
        const std::string path = *this / relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string MakeDir(std::string_view relative) const {
        const std::string path = *this / relative;
        std::filesystem::create_directories(path);
        return path;
    }

private:
    // Tests take permissions away from folders; removal needs them back, top down.
    static void GiveBackPermissions(const std::filesystem::path& dir) {
        ::chmod(dir.c_str(), 0700);
        std::error_code error;
        for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
             it.increment(error))
            if (it->is_directory(error) && !it->is_symlink(error))
                GiveBackPermissions(it->path());
    }

    std::string m_path;
};
