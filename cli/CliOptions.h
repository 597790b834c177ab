#pragma once

#include "KeepRules.h"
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
    CSearchFilters filters; // --exclude, --min-size, --max-size, --one-file-system
    bool quiet = false;     // no progress and no summary line, errors only
    bool help = false;
    bool version = false;
    // Done to every record's duplicate after the search; none leaves the disk as it is.
    std::optional<ReclaimAction> action;
    bool dryRun = false;
    // Which copy of each group an action keeps (and -0 leaves out), and the folders whose files
    // it never frees: --keep, --keep-below (each FOLDER in turn), --protect.
    CKeepChoice keep;
    bool keepGiven = false;
    std::vector<std::string> protect;
    std::vector<std::string> paths;
    // --from: results saved earlier (a file, or "-" for standard input) are read instead of
    // searching, and listed or acted on.
    std::optional<std::string> from;
    std::string error; // non-empty when the arguments were not understood
};

// Parsed as getopt_long parses: options may stand anywhere, "--" ends them (so a path may
// begin with "-"), a value follows its option after "=" or as the next argument, and a long
// option may be shortened as long as only one option begins so.
CCliOptions ParseCliOptions(const std::vector<std::string>& args);

// Whether each group's keeper is chosen (by a rule, a folder or protection) instead of every
// record's duplicate going as it was found.
inline bool ChoosesKeepers(const CCliOptions& options) {
    return options.keepGiven || !options.keep.below.empty() || !options.protect.empty();
}

// The --help text: usage, options, formats and how paths are escaped in them.
std::string CliHelpText();
