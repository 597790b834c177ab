#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The trash of the tests: HOME and XDG_DATA_HOME point at one temp folder for the whole
// process and the command lines it runs, set before the first file is trashed and removed when
// the process ends. It lies in the temp directory, on the file system of the tests' files, so
// that these go to the home trash, $XDG_DATA_HOME/Trash/{files,info}.
inline const std::string& TrashHome() {
    static const std::string home = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "twinlook-trash-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        ::setenv("HOME", pattern.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
        return pattern;
    }();
    static const int removal = std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(home, error);
    });
    (void)removal;
    return home;
}

// The content of the file trashed from `path` (an ASCII path), found through the Path= line of
// its .trashinfo entry in the trash folder `trash` (the home trash by default); "<none>" when
// no entry names it.
inline std::string TrashedContent(const std::string& path, std::string trash = {}) {
    namespace fs = std::filesystem;
    if (trash.empty())
        trash = TrashHome() + "/data/Trash";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(trash + "/info", error)) {
        std::ifstream info(entry.path());
        std::string line;
        while (std::getline(info, line))
            if (line == "Path=" + path) {
                std::ifstream file(trash + "/files/" + entry.path().stem().string(),
                                   std::ios::binary);
                std::ostringstream bytes;
                bytes << file.rdbuf();
                return bytes.str();
            }
    }
    return "<none>";
}
