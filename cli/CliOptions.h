#pragma once

#include "RecordWriter.h"
#include "ResultActions.h"

#include <optional>

#include <string>
#include <vector>

// What the command line asked for.
struct CCliOptions {
    bool fast = false;
    bool includeEmpty = false;
    RecordFormat format = RecordFormat::Text;
    bool help = false;
    bool version = false;
    // Done to every record's duplicate after the search; none leaves the disk as it is.
    std::optional<ReclaimAction> action;
    bool dryRun = false;
    std::vector<std::string> paths;
    std::string error; // non-empty when the arguments were not understood
};

// Options may stand anywhere; "--" ends them, so a path may begin with "-".
CCliOptions ParseCliOptions(const std::vector<std::string>& args);

// The --help text: usage, options, formats and how paths are escaped in them.
std::string CliHelpText();
