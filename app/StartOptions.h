#pragma once

#include <string>
#include <vector>

// What the window's command line asks for: `corvena [OPTION]... [FOLDER]...`.
struct CStartOptions {
    enum class Action { Run, Help, Version, BadArguments };
    Action action = Action::Run;
    // Run: the folders to add at start, in order, as the bytes given.
    std::vector<std::string> folders;
    // Help, Version: what to print on standard output; BadArguments: the message for standard
    // error.
    std::string text;
};

// Reads the arguments; needs an application object for the program's name and version.
CStartOptions ParseStartOptions(int argc, char** argv);

// The exit status of bad arguments.
inline constexpr int kStartBadArguments = 2;
