/*
 * Turns the arguments of the command line into one CCliOptions, and holds the help text.
 * ParseCliOptions lets getopt_long walk the arguments against one table of long options, hands
 * each recognised option to Apply and each refused one to OptionError, and collects the rest as
 * paths. Parsing stops at the first error, which is left as text in the result's error field; an
 * empty error means the options can be used. Checks that weigh one option against another wait
 * until all arguments are read, so the order in which they are typed does not matter.
 */
#include "CliOptions.h"

#include "ExcludePattern.h"
#include "SizeText.h"

#include <getopt.h>
#include <span>
#include <string_view>
#include <vector>

namespace {

// These values are what getopt_long returns for an option. One with a short form uses its letter's
// character code, so -x and --one-file-system arrive as the same id. The others start at 256,
// above any single byte, and so can't be mistaken for a letter. The numbering runs on to
// kFirstAction, which is 269 here; it has to stay last, because the actions take the ids from
// there upwards.
enum OptionId : int {
    kNull = '0',
    kHelp = 'h',
    kQuiet = 'q',
    kOneFileSystem = 'x',
    kFast = 256,
    kIncludeEmpty,
    kFormat,
    kExclude,
    kMinSize,
    kMaxSize,
    kDryRun,
    kVersion,
    kReport,
    kKeep,
    kKeepBelow,
    kProtect,
    kFrom,
    // One id per action, in the order of ActionKinds().
    kFirstAction,
};

// One row per option; a new option is a row here and a case in Apply. The actions' options
// come from their table.
const std::vector<option>& LongOptions() {
    // Built on the first call and kept for the life of the program, so the pointer given to
    // getopt_long stays valid and LongName and OptionError search the same rows that were parsed
    // with.
    static const std::vector<option> options = [] {
        std::vector<option> all = {
            {"fast", no_argument, nullptr, kFast},
            {"include-empty", no_argument, nullptr, kIncludeEmpty},
            {"format", required_argument, nullptr, kFormat},
            {"report", required_argument, nullptr, kReport},
            {"null", no_argument, nullptr, kNull},
            {"exclude", required_argument, nullptr, kExclude},
            {"min-size", required_argument, nullptr, kMinSize},
            {"max-size", required_argument, nullptr, kMaxSize},
            {"one-file-system", no_argument, nullptr, kOneFileSystem},
        };
        // The ids follow the order of ActionKinds(): its first row gets 269, its third 271. Apply
        // subtracts kFirstAction to find the row again, so both places must go by the same order.
        int id = kFirstAction;
        // The row keeps a bare pointer to the name. getopt_long reads it as a C string, so the
        // characters of kind.name must end in a NUL and outlive this table.
        for (const CActionKind& kind : ActionKinds())
            all.push_back({kind.name.data(), no_argument, nullptr, id++});
        // The row of nulls must remain last: getopt_long is given no length and stops at the null
        // name. Loops over this table therefore test o.name before they use it.
        all.insert(all.end(), {{"dry-run", no_argument, nullptr, kDryRun},
                               {"keep", required_argument, nullptr, kKeep},
                               {"keep-below", required_argument, nullptr, kKeepBelow},
                               {"protect", required_argument, nullptr, kProtect},
                               {"quiet", no_argument, nullptr, kQuiet},
                               {"from", required_argument, nullptr, kFrom},
                               {"help", no_argument, nullptr, kHelp},
                               {"version", no_argument, nullptr, kVersion},
                               {nullptr, 0, nullptr, 0}});
        return all;
    }();
    return options;
}

// "--trash, --link, --clone and --delete".
std::string ActionOptions() {
    // Builds the list from the action table, so that messages follow when an action is added. The
    // test for the first name comes before the test for the last, so a table of a single action
    // gives just its name, without " and ".
    std::string text;
    const std::span<const CActionKind> kinds = ActionKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        text.append(i == 0                  ? ""
                    : i + 1 == kinds.size() ? " and "
                                            : ", ")
            .append("--")
            .append(kinds[i].name);
    return text;
}
// "-" first: each path comes back in its place, as code 1, whatever POSIXLY_CORRECT says;
// ":" next: a missing value is told apart from an unknown option.
constexpr char kShortOptions[] = "-:0hqx";

// Ties the word typed after --format= to its enum value.
struct FormatName {
    std::string_view name;
    RecordFormat format;
};
// The message for an unknown format in Apply and the help text list these names by hand, so a new
// row has to be added there too.
constexpr FormatName kFormats[] = {{"text", RecordFormat::Text},
                                   {"tsv", RecordFormat::Tsv},
                                   {"csv", RecordFormat::Csv},
                                   {"json", RecordFormat::Json},
                                   {"null", RecordFormat::Null}};

struct ReportName {
    std::string_view name;
    CliReport report;
};
// As with the formats, the names are repeated by hand in Apply's message and in the help text.
constexpr ReportName kReports[] = {{"records", CliReport::Records},
                                   {"folders", CliReport::Folders}};

// The entry of a table of names that the value names, or none.
template <class Entry, std::size_t N>
const Entry* Named(const Entry (&table)[N], std::string_view value) {
    // Names are compared whole and with case, so "JSON" or "js" finds nothing, although
    // getopt_long lets the option's own name be shortened. The pointer returned goes into the
    // table itself and is valid as long as the table is.
    for (const Entry& entry : table)
        if (entry.name == value)
            return &entry;
    // Null means that the name is unknown; Apply turns it into a message that lists the accepted
    // ones.
    return nullptr;
}

// Finds the long spelling of an id, for messages: 'x' gives "--one-file-system". An id without a
// row gives an empty string. The null check matters because building a string from the closing
// row's name would be undefined.
std::string LongName(int id) {
    for (const option& o : LongOptions())
        if (o.name && o.val == id)
            return std::string("--") + o.name;
    return {};
}

// Every message below echoes what the user typed as the text format writes paths
// (EscapeForLine), so that no control byte reaches the terminal as it is.

// What getopt_long refused, said as this program says it: refused is its optopt, text the
// argument it refused when that was a long option (a long option always moves optind on).
std::string OptionError(int code, int refused, const std::string& text) {
    // getopt_long returns ':' instead of '?' for a missing value because of the colon in
    // kShortOptions. No short option takes a value, so this is a long one, and optopt holds its
    // id.
    if (code == ':')
        return "option '" + LongName(refused) + "' needs a value";
    // A known id that comes back as refused was given a value it does not take, as in --fast=1 or
    // --quiet=yes. The four letters belong here too: typed as -q the letter would have been
    // accepted, so 'q' can only come from the long form. This test must stay ahead of the next
    // one, which would call the same letters unknown.
    if (refused >= 256 || refused == kNull || refused == kHelp || refused == kQuiet ||
        refused == kOneFileSystem)
        return "option '" + LongName(refused) + "' takes no value";
    // Any other non-zero code is a short letter that is not in kShortOptions. For an unknown or
    // ambiguous long option getopt_long leaves optopt at 0, and that goes on to the search below.
    if (refused != 0)
        return "unknown option '-" + EscapeForLine(std::string(1, static_cast<char>(refused))) +
               "'";
    // Cuts the name out between the leading "--" and the "=", if there is one: for "--f=1" the "="
    // is at 3, so one character is taken, "f". Without "=", find returns npos and the oversized
    // count is clamped to the end of the text. The text must start with "--", which a refused long
    // option does.
    const std::string name = text.substr(2, text.find('=') - 2);
    // getopt_long reports unknown and ambiguous names alike, so the prefix search is done again
    // here to tell them apart. "--f" matches fast, format and from, which gives "(--fast,
    // --format, --from)".
    std::string matches;
    int count = 0;
    for (const option& o : LongOptions())
        if (o.name && std::string_view(o.name).substr(0, name.size()) == name)
            matches += (count++ ? ", --" : "--") + std::string(o.name);
    // An exact name wins over longer ones inside getopt_long, so --keep is never ambiguous with
    // --keep-below and does not get here.
    if (count > 1)
        return "option '--" + EscapeForLine(name) + "' is ambiguous (" + matches + ")";
    return "unknown option '--" + EscapeForLine(name) + "'";
}

// Applies one option and its value; the error text when the value is not understood.
std::string Apply(int id, const char* value, CCliOptions& options) {
    // The value is null for an option declared with no_argument, so only the cases of options with
    // a required argument may read it. An empty string returned means that the option was applied.
    switch (id) {
    case kFast:
        options.fast = true;
        break;
    case kIncludeEmpty:
        options.includeEmpty = true;
        break;
    case kFormat:
        if (const FormatName* f = Named(kFormats, value)) {
            options.format = f->format;
            return {};
        }
        return "unknown format '" + EscapeForLine(value) + "' (text, tsv, csv, json or null)";
    // Writes the same field as --format, so where both are given the later one counts.
    case kNull:
        options.format = RecordFormat::Null;
        break;
    case kReport:
        if (const ReportName* r = Named(kReports, value)) {
            options.report = r->report;
            return {};
        }
        return "unknown report '" + EscapeForLine(value) + "' (records or folders)";
    // The pattern is checked before it is stored, so a malformed one ends parsing here instead of
    // reaching the search. Repeated options add up.
    case kExclude:
        if (const std::string_view problem = ExcludePatternProblem(value); !problem.empty())
            return "--exclude='" + EscapeForLine(value) + "': " + std::string(problem);
        options.filters.excludePatterns.emplace_back(value);
        break;
    // Both bounds share the parsing and the message, and the id picks the field to set. Whether
    // the lower bound exceeds the upper can't be judged yet, since the other option may still
    // follow; ParseCliOptions compares them at the end.
    case kMinSize:
    case kMaxSize: {
        const auto size = ParseSizeText(value);
        if (!size)
            return "invalid size '" + EscapeForLine(value) + "' for " + LongName(id) +
                   " (a whole number of bytes, or one followed by K, M, G or T)";
        (id == kMinSize ? options.filters.minSize : options.filters.maxSize) = *size;
        break;
    }
    case kOneFileSystem:
        options.filters.oneFileSystem = true;
        break;
    case kDryRun:
        options.dryRun = true;
        break;
    case kQuiet:
        options.quiet = true;
        break;
    // KeepRuleOfName writes the rule through its second argument and returns false for a name it
    // doesn't know.
    case kKeep:
        if (!KeepRuleOfName(value, options.keep.rule))
            return "unknown rule '" + EscapeForLine(value) +
                   "' for --keep (first, oldest, newest, shortest or longest)";
        // Kept apart from the rule, because --keep=first names the default and could not be told
        // from no --keep by the rule alone.
        options.keepGiven = true;
        break;
    // Both options collect folders in the order typed. For --keep-below that order has a meaning:
    // the first folder that holds a copy counts.
    case kKeepBelow:
    case kProtect:
        // "--protect=" satisfies getopt_long with an empty value, so emptiness has to be tested
        // here.
        if (*value == '\0')
            return LongName(id) + " needs a folder";
        (id == kKeepBelow ? options.keep.below : options.protect).emplace_back(value);
        break;
    // The name is just stored here, "-" included; nothing is opened while parsing. A later --from
    // replaces an earlier one.
    case kFrom:
        if (*value == '\0')
            return "--from needs a file, or - for standard input";
        options.from = value;
        break;
    case kHelp:
        options.help = true;
        break;
    case kVersion:
        options.version = true;
        break;
    // The actions have no case of their own, as their ids are given out at run time from
    // ActionKinds().
    default: {
        const std::span<const CActionKind> kinds = ActionKinds();
        // Keeps the subtraction below within the table; an id outside the actions' range is passed
        // over without an error.
        if (id < kFirstAction || id >= kFirstAction + static_cast<int>(kinds.size()))
            break;
        const ReclaimAction action = kinds[static_cast<std::size_t>(id - kFirstAction)].action;
        // Repeating the same action is accepted, while a second, different one is refused, so the
        // outcome never depends on which came last.
        if (options.action && *options.action != action)
            return "at most one of " + ActionOptions();
        options.action = action;
        break;
    }
    }
    return {};
}

} // namespace

// Takes the arguments without the program's name. On an error the fields filled so far are
// returned along with it, so a caller has to look at error before it uses anything else.
CCliOptions ParseCliOptions(const std::vector<std::string>& args) {
    CCliOptions options;
    // getopt_long wants writable char pointers and skips element 0 as the program's name, hence
    // this copy with a name put in front.
    std::vector<std::string> storage{"corvena-cli"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers go into the strings of storage, so storage must be complete before this loop
    // and must not change until parsing is over.
    for (std::string& arg : storage)
        argv.push_back(arg.data());
    // Ends the array with a null pointer, as the argv of main ends; argc does not count it.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    // getopt_long keeps its state in globals: 0 starts it afresh, so it can parse again.
    optind = 0;
    // Silences getopt_long's own messages on standard error; OptionError words them instead.
    opterr = 0;
    for (int code; (code = getopt_long(argc, argv.data(), kShortOptions, LongOptions().data(),
                                       nullptr)) != -1;) {
        // Code 1 is an argument that is no option. It is taken at once, so folders and options may
        // be mixed and the folders keep their order, which decides what counts as found first.
        if (code == 1) {
            options.paths.emplace_back(optarg);
            continue;
        }
        // For a long option optind has already moved on, so the element before it is the refused
        // text. Inside a cluster of short letters, as in -zq, it may not have moved yet and the
        // element is another one; OptionError then goes by the letter and does not read the text.
        if (code == '?' || code == ':') {
            options.error = OptionError(code, optopt, storage[optind - 1]);
            return options;
        }
        // optarg is null here for an option without a value. The first error ends the parsing, so
        // one problem is told at a time.
        options.error = Apply(code, optarg, options);
        if (!options.error.empty())
            return options;
    }
    // What follows "--" is left unparsed and is added as paths, so "-- -x" names a folder called
    // -x. Without "--", optind equals argc by now and nothing is added.
    for (int i = optind; i < argc; ++i)
        options.paths.push_back(storage[i]);

    // Returns before the checks below, since --help alone has no path and would be refused. A bad
    // option anywhere on the line still wins over --help, because parsing has already returned
    // with its error.
    if (options.help || options.version)
        return options;
    // One chain, so that just the first conflict is told. Equal bounds pass; --min-size=3M with
    // --max-size=10k compares 3145728 with 10240 and is refused. The --from checks come before the
    // one for a missing path, which leaves --from out because its records come from a file. The
    // checks on the report and the action follow once the source of the records is settled.
    if (options.filters.minSize > options.filters.maxSize)
        options.error = "--min-size is above --max-size";
    else if (options.from && (!options.paths.empty() || options.fast || options.includeEmpty ||
                              !options.filters.IsEmpty()))
        options.error = "--from reads results instead of searching: no FOLDER, --fast, "
                        "--include-empty, --exclude, --min-size or --max-size goes with it";
    else if (options.from && options.report != CliReport::Records)
        options.error = "--report=folders needs the folders a search walks: it does not go "
                        "with --from";
    else if (options.paths.empty() && !options.from)
        options.error = "no PATH given";
    else if (options.dryRun && !options.action)
        options.error = "--dry-run needs one of " + ActionOptions();
    // The folders' report lists no files to hand on, and an action writes what became of
    // each record instead.
    else if (options.report == CliReport::Folders && options.format == RecordFormat::Null)
        options.error = "--report=folders lists folders, not files: it has no null form";
    else if (options.report == CliReport::Folders && options.action)
        options.error = "--report=folders cannot go with an action";
    // Its figures count each group's first copy as the original, whatever copy is kept.
    else if (options.report == CliReport::Folders && ChoosesKeepers(options))
        options.error = "--report=folders cannot go with --keep, --keep-below or --protect";
    // An error still empty here means that every check has passed.
    return options;
}

// Returns the text in full, with its final newline. It is written by hand, so a change to the
// option table, the format and report names or the rules checked above needs a matching change
// here.
std::string CliHelpText() {
    // A raw string, so the backslashes in the section on escapes stand as they are printed. The
    // HELP delimiter is needed: the text holds a closing parenthesis followed by a quote, after
    // "Empty File", which would end a raw string without one. The text begins right after the
    // opening parenthesis, because a line break there would be printed as an empty first line.
    return R"HELP(Usage: corvena-cli [OPTION]... FOLDER...
  or:  corvena-cli [OPTION]... --from=FILE

Finds duplicate files below the given folders, in the order given. Each later
file that equals an earlier one is listed as a duplicate of it, its original:
equal size, equal sampled CRC-32 and, unless --fast, equal bytes.

  --fast             equal size and sampled CRC-32 suffice; no byte comparison
                     (files over 327680 bytes are sampled over their first and
                     last 163840 bytes only)
  --include-empty    also list every empty file, with no original
  --exclude=PATTERN  leave out every file and folder whose name matches the
                     shell pattern (*, ?, [...]); may be given many times
  --min-size=SIZE    leave out files smaller than SIZE
  --max-size=SIZE    leave out files larger than SIZE
                     SIZE: a whole number of bytes, or one followed by K, M, G
                     or T (either case) for KiB, MiB, GiB or TiB: 4096, 10k, 3M
  -x, --one-file-system
                     enter no folder on another file system than its FOLDER's:
                     a mount point below it is passed over and named on
                     standard error
  --format=FORMAT    text (default, for people), tsv, csv or json (for
                     scripts), or null
  -0, --null         the same as --format=null: each duplicate's path as it is,
                     followed by a NUL byte, and nothing else (for xargs -0)
  --report=KIND      records (default), or folders: where the wasted space lies
                     instead of the records (see below); not with -0, an
                     action, --keep, --keep-below or --protect
  --trash            move every duplicate (and listed empty file) to the trash
  --link             replace every duplicate by a hard link to its original
  --clone            replace every duplicate by a copy-on-write clone of its
                     original (btrfs, XFS, bcachefs)
  --delete           delete every duplicate (and listed empty file)
  --dry-run          check each file again and tell what the action would do,
                     changing nothing (whether the file system can clone shows
                     only when --clone is done)
  --keep=RULE        with an action or -0, free each group of copies of one
                     file but one kept copy, chosen by RULE: first (found, the
                     original; the default), oldest or newest (modification
                     time), shortest or longest (path); ties go to the first
                     found
  --keep-below=FOLDER  keep a copy below FOLDER where the group has one; may be
                     given many times (the first FOLDER holding a copy counts)
  --protect=FOLDER   never remove or replace a file at or below FOLDER: its
                     record fails with the reason "protected", and a protected
                     copy is kept first; may be given many times
  --from=FILE        read the results a search saved in FILE (- for standard
                     input) instead of searching, and list them or act on
                     them: json for either, tsv or csv for listing only
  -q, --quiet        no progress and no summary or result line on standard
                     error; errors are still told there
  -h, --help         show this text
  --version          show the version
  --                 end of options: later arguments are folders

An option's value may follow after "=" or as the next argument, and a long
option may be shortened while no other option begins the same way.

Each FOLDER must exist, must open as a folder and must not overlap an earlier
one: neither may be the other or lie below it (a trailing / does not count;
names are compared byte for byte, so case matters). Otherwise nothing is
searched and the exit status is 2.

Output: one record per duplicate, in the order found: checksum, size in bytes,
original, duplicate. An empty file's checksum is 00000000 and it has no
original (text: "No Original (Empty File)"; tsv and csv: an empty field; json:
null).
  text  CRC  SIZE  ORIGINAL  =>  DUPLICATE
  tsv   CRC<TAB>SIZE<TAB>ORIGINAL<TAB>DUPLICATE
  csv   a header line "crc,size,original,duplicate", then CRC,SIZE,ORIGINAL,
        DUPLICATE, lines ending in CR LF (RFC 4180)
  json  one object:
        {"format": "twinlook-results", "version": 1, "program": "...",
         "searched_at": "2026-03-01T14:05:09Z", "search_paths": ["...", ...],
         "options": {"fast": B, "include_empty": B, "exclude": ["...", ...],
                     "min_size": N, "max_size": N},
         "records": [{"crc": "...", "size": N, "original": "...",
                      "duplicate": "...", "duplicate_file": FILE,
                      "original_file": FILE}, ...],
         "groups": [{"crc": "...", "size": N, "original": "...",
                     "duplicates": ["...", ...]}, ...],
         "summary": {"duplicate_files": N, "wasted_bytes": N,
                     "empty_files": N, "unaccessible": N, "total_files": N,
                     "total_directories": N}}
        FILE: {"device": N, "inode": N, "size": N, "mtime_ns": N,
        "ctime_ns": N}, the file as the search found it (null for an empty
        file's original); groups: one per original, in the order first found
        (empty files have no original and are in none); summary: the counts
        of the summary line (empty_files only with --include-empty). The
        version grows only when a reader of an older one would misread the
        file; fields may be added beside these.

With --report=folders, instead of the records: every folder that holds wasted
space, the most first (the bytes of the duplicates in it and below it; a
duplicate counts where it lies, never where its original lies), then the pairs
of folders that hold copies of each other's files, the most shared first. A
pair names the highest folders that hold what they share, and is a full copy
when every file below each of them (an empty file too) has a copy below the
other; a full copy lower down is also given when the pair above it is none.
  text  WASTED  SHARE  DUPLICATES  FOLDER, then
        SHARED  FILES  COPY  FOLDER  <=>  OTHER FOLDER (what of the other folder
        has a copy in the first; COPY full or partial)
  tsv   one line per folder, then one per pair, of the fields kind (folder or
        pair), wasted_bytes, own_wasted_bytes, duplicates, bytes, files,
        shared_bytes, shared_files, other_bytes, other_files,
        other_shared_bytes, other_shared_files, full_copy (yes or no), path,
        other_path; a folder leaves a pair's fields empty, a pair a folder's
  csv   the same after a header line of the field names
  json  one object:
        {"folders": [{"path": "...", "wasted_bytes": N, "own_wasted_bytes": N,
                      "duplicates": N, "bytes": N, "files": N}, ...],
         "pairs": [{"folder": "...", "other_folder": "...", "full_copy": B,
                    "shared_bytes": N, "shared_files": N, "bytes": N,
                    "files": N, "other_shared_bytes": N, ...}, ...],
         "summary": {"folders": N, "pairs": N, "full_copies": N,
                     "wasted_bytes": N, "duplicate_files": N, "total_files": N,
                     "total_directories": N}}

Paths are written byte for byte, escaped so that every record stays on one line:
  text and tsv  \\ for a backslash, \t tab, \n newline, \r carriage return,
                \xHH for any other control byte and for each byte that is not
                part of valid UTF-8; everything else as it is.
  csv           \\ for a backslash and \xHH for each byte that is not part of
                valid UTF-8; a field with a comma, a quote or a line break is
                quoted, its quotes doubled.
  json          standard JSON string escapes; each byte that is not part of
                valid UTF-8 is written as \udcHH (the lone surrogate U+DC00 plus
                the byte, as Python's "surrogateescape" reads it back).
  null          raw bytes.

With an action, both files of each record are first checked to be the files
that were matched (same file, size, modification and change time); a record
whose files changed is not acted on. The original is never touched, and a
replaced duplicate's path never goes missing. Instead of the records, one line
per record tells what was done ("passed over" for an empty file by --link and
--clone):
  text  trashed: PATH, failed (REASON): PATH (dry run: would trash: PATH, ...)
  tsv   CRC<TAB>SIZE<TAB>ORIGINAL<TAB>DUPLICATE<TAB>RESULT, RESULT being done,
        failed: REASON, would be done, would fail: REASON or passed over
  json  [{..., "action": "trash", "result": "done", "reason": null}, ...]
and the action's result line follows the summary on standard error.

With --keep, --keep-below or --protect, each group (an original and every
duplicate of it) is acted on as a whole where its first record comes: every
copy but the kept one is checked against the kept copy and freed, linked or
cloned to it; each line names the kept copy (text: "trashed: PATH (kept:
KEPT)"; tsv and csv: KEPT as the original; json: "keep"). json's groups name
their kept copy ("keep"), and -0 writes the paths of the copies each group
would free. Each FOLDER must be a folder that exists (else exit status 2);
paths are compared byte for byte as the search writes them.

With --from=FILE the records come from results saved earlier (--format=json),
and are listed or acted on in the file's order as after the search that found
them. Each action checks both files of the record against the file as the
search found it (its "duplicate_file" and "original_file"), so a file changed
since is refused ("changed since the search") and the others are done. No
FOLDER, --fast, --include-empty, filter or --report=folders (which needs the
folders a search walks) goes with it. tsv and csv results
name no file's identity: they are listed, never acted on. A file that cannot
be read, is cut short or malformed, is no results file, or is of a newer
format version: exit status 2 with the line and what is wrong, and nothing is
acted on.

While the search runs, standard error shows how far it got (when it is a
terminal): the files done and, while they are compared, the bytes read of the
bytes to read and about how long is left. The summary line goes to standard
error at the end.
Ctrl-C stops the search, prints what was found so far and exits with 130;
a second Ctrl-C ends the program at once.

Exit status: 0 done, 1 the search could not go on (say, memory ran out; what
was found so far is printed), the output could not be written, or an action
failed (or would fail) on some record, 2 bad arguments or folders, or a
--from FILE that cannot be read or acted on, 130 stopped
by Ctrl-C (no action is then taken).
)HELP";
}
