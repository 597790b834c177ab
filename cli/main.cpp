// corvena-cli: the search core for scripts and terminals (see --help).
#include "CliActions.h"
#include "CliOptions.h"
#include "PathOverlap.h"
#include "RecordWriter.h"
#include "SearchCore.h"
#include "SearchFlags.h"
#include "SearchPathCheck.h"
#include "SearchWorker.h"
#include "TerminalReporter.h"

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int kExitActionFailed = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitInterrupted = 130;
constexpr int kRedrawMilliseconds = 100;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores to the flag");
volatile std::sig_atomic_t g_interrupted = 0;

// The first Ctrl-C stops the search as the Stop button does; SA_RESETHAND lets a second one end
// the program at once.
void OnInterrupt(int) {
    g_bSearchActive.store(0);
    g_interrupted = 1;
}

void InstallInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "corvena-cli: %s\n", message.c_str());
    return kExitBadArguments;
}

std::string WithoutLeadingSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::size_t TerminalColumns() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        return size.ws_col;
    return 80;
}

// Redraws the latest status text in place until the run is over.
void ShowProgress(CTerminalReporter& reporter, bool terminal) {
    std::string shown;
    while (!reporter.WaitForEnd(kRedrawMilliseconds)) {
        if (!terminal)
            continue;
        std::string text = WithoutLeadingSpaces(reporter.Status());
        if (text.size() >= TerminalColumns())
            text.resize(TerminalColumns() - 1);
        if (text == shown)
            continue;
        shown = text;
        std::fprintf(stderr, "\r%s\033[K", text.c_str());
        std::fflush(stderr);
    }
    if (terminal && !shown.empty())
        std::fputs("\r\033[K", stderr);
}

} // namespace

int main(int argc, char** argv) {
    // The search grows a few lists to many megabytes. With glibc's sliding threshold the
    // buffers they leave behind stay in the heap as holes; a fixed one hands them back to the
    // system at once, which lowers the peak memory of a large run by about a tenth.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const CCliOptions options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty())
        return Fail(options.error + "\nTry 'corvena-cli --help'.");
    if (options.help) {
        std::fputs(CliHelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("corvena-cli " TWINLOOK_VERSION);
        return 0;
    }

    CTerminalReporter reporter;
    CSearchCore core(reporter);
    for (const std::string& path : options.paths) {
        if (!SearchPathExists(path))
            return Fail(EscapeForLine(path) + ": " + std::string(kPathMissingMessage));
        if (const auto overlap = FindOverlap(path, core.m_saSearchPaths))
            return Fail(EscapeForLine(path) + ": " + std::string(kOverlapCaption) + "\n" +
                        OverlapMessage(EscapeForLine(core.m_saSearchPaths[*overlap])));
        core.m_saSearchPaths.push_back(path);
    }
    core.m_bFastCrc = options.fast;
    core.m_bIncludeEmptyFiles = options.includeEmpty;

    InstallInterruptHandler();
    {
        CSearchWorker worker(core);
        if (worker.Start() != CSearchWorker::StartResult::Started)
            return Fail("the search could not be started");
        ShowProgress(reporter, isatty(STDERR_FILENO) != 0);
        worker.Join();
    }

    // A search stopped early still lists what it found, but nothing is acted on: the user
    // asked it to stop.
    if (!options.action || g_interrupted) {
        WriteRecords(core, AllRecords(core), options.format, stdout);
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", WithoutLeadingSpaces(reporter.Status()).c_str());
        return g_interrupted ? kExitInterrupted : 0;
    }
    std::fprintf(stderr, "%s\n", WithoutLeadingSpaces(reporter.Status()).c_str());
    const bool allDone =
        RunCliAction(core, *options.action, options.dryRun, options.format, stdout, stderr);
    std::fflush(stdout);
    return allDone ? 0 : kExitActionFailed;
}
