#pragma once

#include "../search/TempDir.h"

#include <string>
#include <vector>

// corvena-cli run as a user would run it, in a child process.
struct Outcome {
    int status = -1; // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct Launch {
    enum class Stdout { File, Full, Closed };
    Stdout out = Stdout::File;
    // Sends SIGINT once the program catches it and has had a moment to get into the search.
    bool interrupt = false;
    // Standard error on a terminal; with interrupt, SIGINT goes once progress has been shown.
    bool terminal = false;
    // As root, runs the program without capabilities, so that permissions are in force.
    bool withoutCapabilities = false;
    // Standard input: this file when given, else the test's own.
    std::string input = {};
};

// Why standard error cannot be put on a terminal here (no pseudo-terminal can be opened, as in
// a root without /dev/pts mounted), or empty when it can: a test of the terminal skips with it.
std::string NoTerminal();

// Runs corvena-cli with the arguments; its output goes to files in the tree.
Outcome RunCli(const TempDir& tree, const std::vector<std::string>& args,
               const Launch& launch = {});

std::string LastLine(const std::string& text);
