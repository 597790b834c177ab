#include "CliRun.h"

#include "CliActions.h"
#include "CliResultFile.h"
#include "CoreTexts.h"
#include "FolderFigures.h"
#include "FolderReport.h"
#include "PathOverlap.h"
#include "RecordWriter.h"
#include "ResultGroups.h"
#include "SearchCore.h"
#include "SearchFlags.h"
#include "SearchPathCheck.h"
#include "SearchWorker.h"
#include "TerminalReporter.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRedrawMilliseconds = 100;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores to the flag");
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_bSearchActive.store(0);
    g_interrupted = 1;
}

int Fail(std::FILE* err, int status, const std::string& message) {
    std::fprintf(err, "corvena-cli: %s\n", message.c_str());
    return status;
}

std::string WithoutLeadingSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::size_t TerminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        return size.ws_col;
    return 80;
}

// Redraws the latest status text in place until the run is over (the files found, then how
// many of them are done, with the bytes read and the time left), and erases it at the end.
// Nothing when err is not a terminal, or when quiet.
void ShowProgress(CTerminalReporter& reporter, std::FILE* err, bool quiet) {
    const int fd = fileno(err);
    const bool terminal = !quiet && fd >= 0 && isatty(fd) != 0;
    std::string shown;
    while (!reporter.WaitForEnd(kRedrawMilliseconds)) {
        if (!terminal)
            continue;
        std::string text = reporter.ProgressLine();
        const std::size_t columns = TerminalColumns(fd);
        if (text.size() >= columns)
            text.resize(columns - 1);
        if (text == shown)
            continue;
        shown = text;
        std::fprintf(err, "\r%s\033[K", text.c_str());
        std::fflush(err);
    }
    if (terminal && !shown.empty()) {
        std::fputs("\r\033[K", err);
        std::fflush(err);
    }
}

// The paths in order, each one checked as the window checks it, and also that it opens as a
// folder: a run over a folder that cannot be read would find nothing and say nothing.
int AddSearchPaths(const CCliOptions& options, CSearchCore& core, std::FILE* err) {
    CPathOverlapIndex added;
    for (const std::string& path : options.paths) {
        if (!SearchPathExists(path))
            return Fail(err, kExitBadArguments,
                        EscapeForLine(path) + ": " + std::string(kPathMissingMessage));
        if (const int error = SearchPathOpenError(path))
            return Fail(err, kExitBadArguments,
                        EscapeForLine(path) + ": cannot be searched: " + std::strerror(error));
        if (const auto overlap = added.Find(path))
            return Fail(err, kExitBadArguments,
                        EscapeForLine(path) + ": " + std::string(kOverlapCaption) + "\n" +
                            OverlapMessage(EscapeForLine(core.m_saSearchPaths[*overlap])));
        added.Add(path, core.m_saSearchPaths.size());
        core.m_saSearchPaths.push_back(path);
    }
    return kExitDone;
}

// The folders of --keep-below and --protect, each one a folder that exists: a misspelt one
// would keep or protect nothing, and the action would free what the user meant to keep.
int SetKeepers(const CCliOptions& options, CSearchCore& core, std::FILE* err) {
    for (const std::string& folder : options.keep.below) {
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return Fail(err, kExitBadArguments,
                        EscapeForLine(folder) + ": --keep-below needs a folder that exists");
    }
    for (const std::string& folder : options.protect)
        if (!core.m_protected.Add(folder))
            return Fail(err, kExitBadArguments,
                        EscapeForLine(folder) + ": --protect needs a folder that exists");
    return kExitDone;
}

// What the options ask to be written of a search's results.
bool WriteResults(const CCliOptions& options, const CSearchCore& core, const CKeepChoice* keep,
                  std::FILE* out) {
    if (options.report == CliReport::Records)
        return WriteRecords(core, AllRecords(core), options.format, out, keep);
    const CResultGroups groups(core);
    return WriteFolderReport(core, CFolderFigures(core, groups), options.format, out);
}

} // namespace

void InstallInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // A second Ctrl-C finds the default action back and ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

bool FinishOutput(std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && !std::ferror(out))
        return true;
    const int error = errno;
    Fail(err, kExitFailed, std::string("write error: ") + std::strerror(error));
    return false;
}

int RunCli(const CCliOptions& options, CTerminalReporter& reporter, std::FILE* out,
           std::FILE* err) {
    try {
        CSearchCore core(reporter);
        if (const int status = options.from ? kExitDone : AddSearchPaths(options, core, err))
            return status;
        if (const int status = SetKeepers(options, core, err))
            return status;
        const CKeepChoice* keep = ChoosesKeepers(options) ? &options.keep : nullptr;
        core.m_bFastCrc = options.fast;
        core.m_bIncludeEmptyFiles = options.includeEmpty;
        core.m_filters = options.filters;
        if (options.from) {
            if (const int status = ReadCliResults(options, core, err))
                return status;
        } else {
            CSearchWorker worker(core);
            if (worker.Start() != CSearchWorker::StartResult::Started)
                return Fail(err, kExitFailed,
                            reporter.Failure().value_or("the search could not be started"));
            ShowProgress(reporter, err, options.quiet);
            worker.Join();
        }
        if (!options.quiet)
            for (const std::string& folder : core.m_saPassedOver)
                std::fprintf(err, "corvena-cli: %s: %s\n", EscapeForLine(folder).c_str(),
                             kOtherFileSystemFolder);

        const auto failure = reporter.Failure();
        // An action runs only after a whole search: a run the user stopped, or one that
        // failed, still lists what it found, but nothing is acted on.
        if (options.action && !failure && !g_interrupted) {
            if (!options.quiet)
                std::fprintf(err, "%s\n", WithoutLeadingSpaces(reporter.Status()).c_str());
            const bool allDone = RunCliAction(core, *options.action, options.dryRun, keep,
                                              options.format, out, options.quiet ? nullptr : err);
            if (!FinishOutput(out, err))
                return kExitFailed;
            return allDone ? kExitDone : kExitFailed;
        }

        // What was found is written also when the run stopped early; the status says so.
        bool written = WriteResults(options, core, keep, out);
        int writeError = errno;
        if (std::fflush(out) != 0 || std::ferror(out)) {
            writeError = written ? errno : writeError;
            written = false;
        }
        if (!written)
            Fail(err, kExitFailed, std::string("write error: ") + std::strerror(writeError));
        if (failure)
            Fail(err, kExitFailed, *failure);
        else if (written && !options.quiet)
            std::fprintf(err, "%s\n", WithoutLeadingSpaces(reporter.Status()).c_str());
        if (!written || failure)
            return kExitFailed;
        return g_interrupted ? kExitInterrupted : kExitDone;
    } catch (...) {
        // Memory ran out outside the search, say while writing the records.
        return Fail(err, kExitFailed, FailureCause());
    }
}
