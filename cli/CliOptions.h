#pragma once

#include "RecordWriter.h"
#include "ResultActions.h"
#include "SearchFilters.h"

#include <optional>

#include <string>
#include <vector>

// What the command line writes after the search: the records, or where the wasted space lies.
enum class CliReport { Records, Folders };

// What the command line asked for.
struct CCliOptions {
    bool fast = false;
    bool includeEmpty = false;
    RecordFormat format = RecordFormat::Text;
    CliReport report = CliReport::Records;
    CSearchFilters filters; // --exclude, --min-size, --max-size
    bool help = false;
    bool version = false;
    // Done to every record's duplicate after the search; none leaves the disk as it is.
    std::optional<ReclaimAction> action;
    bool dryRun = false;
    std::vector<std::string> paths;
    std::string error; // non-empty when the arguments were not understood
};

// Parsed as getopt_long parses: options may stand anywhere, "--" ends them (so a path may
// begin with "-"), a value follows its option after "=" or as the next argument, and a long
// option may be shortened as long as only one option begins so.
CCliOptions ParseCliOptions(const std::vector<std::string>& args);

// The --help text: usage, options, formats and how paths are escaped in them.
std::string CliHelpText();
