#pragma once

#include "CliOptions.h"

#include <cstdio>

class CTerminalReporter;

// The exit statuses of corvena-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1; // the run could not go on, or the output not be written
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitInterrupted = 130;

// Ctrl-C stops the search as the Stop button does; a second one ends the program at once.
void InstallInterruptHandler();

// Checks the paths, runs the search with reporter, writes the records to out and the progress,
// the messages and the summary to err. Returns the exit status. The options are understood.
int RunCli(const CCliOptions& options, CTerminalReporter& reporter, std::FILE* out, std::FILE* err);

// Flushes out; on a write error says so on err. false then.
bool FinishOutput(std::FILE* out, std::FILE* err);
