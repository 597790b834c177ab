/*
 * Reads saved results in steps that each may refuse: open the input, parse it into a
 * CLoadedResults, check that it suits the options, then hand it to the core. A refusal returns
 * before the hand-over, so the core receives nothing from a file that was turned down. Refuse
 * gives every such exit the same message form and status.
 */
#include "CliResultFile.h"

#include "CliRun.h"
#include "LoadedResults.h"
#include "ResultFileReader.h"
#include "SearchCore.h"
#include "TextEscapes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Closes the file when done, never standard input.
struct CInputFile {
    explicit CInputFile(const std::string& path)
        : fd(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)) {}
    ~CInputFile() {
        // Leaves out both -1 from a failed open and descriptor 0.
        if (fd > STDIN_FILENO)
            ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;
    int fd;
};

int Refuse(std::FILE* err, const std::string& name, const std::string& why) {
    std::fprintf(err, "corvena-cli: %s: %s\n", name.c_str(), why.c_str());
    return kExitBadArguments;
}

} // namespace

int ReadCliResults(const CCliOptions& options, CSearchCore& core, std::FILE* err) {
    // options.from must hold a value here.
    const std::string& path = *options.from;
    // Built before the open, so that its allocations cannot change the errno reported below.
    const std::string name = path == "-" ? "standard input" : EscapeForLine(path);
    const CInputFile file(path);
    if (file.fd < 0)
        return Refuse(err, name, std::string("cannot be opened: ") + std::strerror(errno));
    CLoadedResults loaded;
    if (const std::string problem = ReadResultFile(file.fd, loaded); !problem.empty())
        return Refuse(err, name, problem + (options.action ? " (nothing was acted on)" : ""));
    // Checked before TakeResults; without an action such results pass and are listed.
    if (options.action && !loaded.identities)
        return Refuse(err, name,
                      "these results do not say which files the search found (tsv, csv, or json "
                      "saved from such rows), so they are listed only and never acted on (save a "
                      "search's results as json to act on them)");
    core.TakeResults(loaded);
    return kExitDone;
}
