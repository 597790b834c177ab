#include "CliOptions.h"

#include "CliActions.h"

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
        } else if (const std::optional<ReclaimAction> action = CliActionOption(arg)) {
            if (options.action && *options.action != *action) {
                options.error = "at most one of --trash, --link, --clone and --delete";
                return options;
            }
            options.action = action;
        } else if (arg == "--dry-run") {
            options.dryRun = true;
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
    else if (options.dryRun && !options.action)
        options.error = "--dry-run needs one of --trash, --link, --clone and --delete";
    return options;
}

std::string CliHelpText() {
    return R"HELP(Usage: corvena-cli [--fast] [--include-empty] [--format=text|tsv|json]
                   [--trash | --link | --clone | --delete [--dry-run]] PATH...

Finds duplicate files below the given folders (or files), in the order given.
Each later file that equals an earlier one is listed as a duplicate of it, its
original: equal size, equal sampled CRC-32 and, unless --fast, equal bytes.

  --fast             equal size and sampled CRC-32 suffice; no byte comparison
                     (files over 327680 bytes are sampled over their first and
                     last 163840 bytes only)
  --include-empty    also list every empty file, with no original
  --format=FORMAT    text (default, for people), tsv or json (for scripts)
  --trash            move every duplicate (and listed empty file) to the trash
  --link             replace every duplicate by a hard link to its original
  --clone            replace every duplicate by a copy-on-write clone of its
                     original (btrfs, XFS, bcachefs)
  --delete           delete every duplicate (and listed empty file)
  --dry-run          check each file again and tell what the action would do,
                     changing nothing (whether the file system can clone shows
                     only when --clone is done)
  --help             show this text
  --version          show the version
  --                 end of options: later arguments are paths

Each PATH must exist and must not overlap an earlier one (neither may contain
the other, compared without regard to case); otherwise nothing is searched and
the exit status is 2.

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

With an action, both files of each record are first checked to be the files
that were matched (same file, size and modification time); a record whose files
changed is not acted on. The original is never touched, and a replaced
duplicate's path never goes missing. Instead of the records, one line per record
tells what was done ("passed over" for an empty file by --link and --clone):
  text  trashed: PATH, failed (REASON): PATH (dry run: would trash: PATH, ...)
  tsv   CRC<TAB>SIZE<TAB>ORIGINAL<TAB>DUPLICATE<TAB>RESULT, RESULT being done,
        failed: REASON, would be done, would fail: REASON or passed over
  json  [{..., "action": "trash", "result": "done", "reason": null}, ...]
and the action's result line follows the summary on standard error.

The latest status is shown on standard error while the search runs (when it is
a terminal); the summary line goes to standard error at the end.
Ctrl-C stops the search, prints what was found so far and exits with 130;
a second Ctrl-C ends the program at once.

Exit status: 0 done, 1 an action failed (or would fail) on some record,
2 bad arguments or paths, 130 stopped by Ctrl-C (no action is then taken).
)HELP";
}
