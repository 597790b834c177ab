#include "SearchCore.h"
#include "SearchFlags.h"

#include <cstdio>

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

// Scans the folders given and prints the last status text, as the scan phase of a run does.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    LatestTextReporter reporter;
    CSearchCore core(reporter);
    g_bSearchActive = 1;
    for (int i = 1; i < argc; ++i)
        core.ScanDirectory(argv[i]);
    std::printf("%s\n", reporter.m_text.c_str());
    return 0;
}
