#include "SearchCore.h"
#include "SearchFlags.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/resource.h>

namespace {

// Wall and processor time (all threads, user and kernel) since the last mark, printed to
// stderr as one phase's line.
class PhaseClock {
public:
    PhaseClock() { Take(m_wall, m_user, m_system); }
    void Mark(const char* phase) {
        double wall, user, system;
        Take(wall, user, system);
        std::fprintf(stderr, "%-9s wall %7.3f s  user %7.3f s  sys %7.3f s\n", phase, wall - m_wall,
                     user - m_user, system - m_system);
        m_wall = wall, m_user = user, m_system = system;
    }

private:
    static double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }
    static void Take(double& wall, double& user, double& system) {
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                   .count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        user = Seconds(usage.ru_utime);
        system = Seconds(usage.ru_stime);
    }
    double m_wall, m_user, m_system;
};

// Takes every call as a front end would that only shows the latest text; with a clock, marks
// the end of the scan at the first text of the size pass, and the end of the size pass at the
// first text of matching.
class LatestTextReporter : public CSearchReporter {
public:
    void SetStatusText(const std::string& text) override {
        if (m_clock && !m_sizing && text.starts_with(" Reading File Sizes")) {
            m_sizing = true;
            m_clock->Mark("scan");
        }
        if (m_clock && !m_matching && text.starts_with(" Searching For Duplicates")) {
            m_matching = true;
            m_clock->Mark("sizes");
        }
        m_text = text;
    }
    void SetRange64(std::int64_t) override {}
    void SetPos64(std::int64_t) override {}
    void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void DeleteAllRows() override {}
    void RunFailed(const std::string& reason) override { m_text = reason; }
    void UnlockControls() override {}

    std::string m_text;
    PhaseClock* m_clock = nullptr;
    bool m_sizing = false;
    bool m_matching = false;
};

} // namespace

// Scans the folders given and prints the last status text, as the scan phase of a run does,
// without reading folders ahead; the filters, when given, are those of the search. With
// --match, a whole run as the window and the command line make it (folders read ahead where
// the machine has processors for it), whose files are sized and matched as well, and the
// summary is printed; with --disk-order, matching reads them as it does on a spinning disk.
// With --phases, each phase's wall and processor time goes to stderr.
int main(int argc, char** argv) {
    LatestTextReporter reporter;
    CSearchCore core(reporter);
    bool match = false;
    bool phases = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--match")
            match = true;
        else if (arg == "--phases")
            phases = true;
        else if (arg == "--disk-order")
            core.m_bReadInDiskOrder = true;
        else if (arg.starts_with("--exclude="))
            core.m_filters.excludePatterns.emplace_back(arg.substr(10));
        else if (arg.starts_with("--min-size="))
            core.m_filters.minSize = std::atoll(argv[first] + 11);
        else if (arg.starts_with("--max-size="))
            core.m_filters.maxSize = std::atoll(argv[first] + 11);
        else
            break;
    }
    if (first == argc) {
        std::fprintf(
            stderr,
            "usage: %s [--match [--disk-order]] [--phases] [--exclude=PATTERN]... [--min-size=N] "
            "[--max-size=N] FOLDER...\n",
            argv[0]);
        return 2;
    }
    PhaseClock clock;
    if (phases)
        reporter.m_clock = &clock;
    g_bSearchActive = 1;
    if (match) {
        for (int i = first; i < argc; ++i)
            core.m_saSearchPaths.emplace_back(argv[i]);
        core.RunSearch();
    } else {
        for (int i = first; i < argc; ++i)
            core.ScanDirectory(argv[i]);
    }
    if (phases)
        clock.Mark(match ? "matching" : "scan");
    std::printf("%s\n", reporter.m_text.c_str());
    return 0;
}
