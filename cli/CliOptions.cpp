#include "CliOptions.h"

CCliOptions ParseCliOptions(const std::vector<std::string>& args) {
    CCliOptions options;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--include-empty") {
            options.includeEmpty = true;
        } else if (arg == "--format=text") {
            options.format = RecordFormat::Text;
        } else if (arg == "--format=tsv") {
            options.format = RecordFormat::Tsv;
        } else if (arg == "--format=json") {
            options.format = RecordFormat::Json;
        } else if (arg.rfind("--format=", 0) == 0) {
            options.error = "unknown format '" + arg.substr(9) + "' (text, tsv or json)";
            return options;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            options.error = "unknown option '" + arg + "'";
            return options;
        }
    }
    if (!options.help && !options.version && options.paths.empty())
        options.error = "no PATH given";
    return options;
}

std::string CliHelpText() {
    return R"HELP(Usage: corvena-cli [--fast] [--include-empty] [--format=text|tsv|json] PATH...

Finds duplicate files below the given folders (or files), in the order given.
Each later file that equals an earlier one is listed as a duplicate of it, its
original: equal size, equal sampled CRC-32 and, unless --fast, equal bytes.

  --fast             equal size and sampled CRC-32 suffice; no byte comparison
                     (files over 327680 bytes are sampled over their first and
                     last 163840 bytes only)
  --include-empty    also list every empty file, with no original
  --format=FORMAT    text (default, for people), tsv or json (for scripts)
  --help             show this text
  --version          show the version
  --                 end of options: later arguments are paths

Each PATH must exist and must not overlap an earlier one: neither may be the
other or lie below it (a trailing / does not count; names are compared byte for
byte, so case matters). Otherwise nothing is searched and the exit status is 2.

Output: one record per line, in the order found: checksum, size in bytes,
original, duplicate. An empty file's checksum is 00000000 and it has no
original (text: "No Original (Empty File)"; tsv: an empty field; json: null).
  text  CRC  SIZE  ORIGINAL  =>  DUPLICATE
  tsv   CRC<TAB>SIZE<TAB>ORIGINAL<TAB>DUPLICATE
  json  [{"crc": "...", "size": N, "original": "...", "duplicate": "..."}, ...]

Paths are written byte for byte, escaped so that every record stays on one line:
  text and tsv  \\ for a backslash, \t tab, \n newline, \r carriage return,
                \xHH for any other control byte and for each byte that is not
                part of valid UTF-8; everything else as it is.
  json          standard JSON string escapes; each byte that is not part of
                valid UTF-8 is written as \udcHH (the lone surrogate U+DC00 plus
                the byte, as Python's "surrogateescape" reads it back).

The latest status is shown on standard error while the search runs (when it is
a terminal); the summary line goes to standard error at the end.
Ctrl-C stops the search, prints what was found so far and exits with 130;
a second Ctrl-C ends the program at once.

Exit status: 0 done, 2 bad arguments or paths, 130 stopped by Ctrl-C.
)HELP";
}
