#pragma once

#include "SearchReporter.h"

// A reporter that shows nothing, for benchmarks that only want the core's work.
class NullReporter : public CSearchReporter {
public:
    void SetStatusText(const std::string&) override {}
    void SetRange64(std::int64_t) override {}
    void SetPos64(std::int64_t) override {}
    void AddResultRow(int, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void DeleteAllRows() override {}
    void RunFailed(const std::string&) override {}
    void UnlockControls() override {}
};
