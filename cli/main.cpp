// corvena-cli: the search core for scripts and terminals (see --help).
#include "CliOptions.h"
#include "CliRun.h"
#include "TerminalReporter.h"

#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // The search grows a few lists to many megabytes. With glibc's sliding threshold the
    // buffers they leave behind stay in the heap as holes; a fixed one hands them back to the
    // system at once, which lowers the peak memory of a large run by about a tenth.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const CCliOptions options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "corvena-cli: %s\nTry 'corvena-cli --help'.\n", options.error.c_str());
        return kExitBadArguments;
    }
    if (options.help || options.version) {
        if (options.help)
            std::fputs(CliHelpText().c_str(), stdout);
        else
            std::puts("corvena-cli " TWINLOOK_VERSION);
        return FinishOutput(stdout, stderr) ? kExitDone : kExitFailed;
    }
    // Checked before the search: with no standard output the results could go nowhere, and
    // the first folder the search opens would take its descriptor.
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        std::fputs("corvena-cli: write error: standard output is closed\n", stderr);
        return kExitFailed;
    }

    InstallInterruptHandler();
    CTerminalReporter reporter;
    return RunCli(options, reporter, stdout, stderr);
}
