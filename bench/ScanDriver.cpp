#include "SearchCore.h"
#include "SearchFlags.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Takes every call as a front end would that only shows the latest text.
class LatestTextReporter : public CSearchReporter {
public:
    void SetStatusText(const std::string& text) override { m_text = text; }
    void SetRange64(std::int64_t) override {}
    void SetPos64(std::int64_t) override {}
    void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void DeleteAllRows() override {}
    void RunFailed(const std::string& reason) override { m_text = reason; }
    void UnlockControls() override {}

    std::string m_text;
};

} // namespace

// Scans the folders given and prints the last status text, as the scan phase of a run does;
// the filters, when given, are those of the search. With --match, the files found are then
// sized and matched as well, and the summary is printed; with --disk-order, matching reads
// them as it does on a spinning disk.
int main(int argc, char** argv) {
    LatestTextReporter reporter;
    CSearchCore core(reporter);
    bool match = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--match")
            match = true;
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
        std::fprintf(stderr,
                     "usage: %s [--match [--disk-order]] [--exclude=PATTERN]... [--min-size=N] "
                     "[--max-size=N] FOLDER...\n",
                     argv[0]);
        return 2;
    }
    g_bSearchActive = 1;
    for (int i = first; i < argc; ++i)
        core.ScanDirectory(argv[i]);
    if (match)
        core.FindDuplicates();
    std::printf("%s\n", reporter.m_text.c_str());
    return 0;
}
