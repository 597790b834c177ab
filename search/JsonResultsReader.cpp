// The json results the record writer writes: a head naming the format, its version and the
// search, then the records with their files' identities, the groups (which follow from the
// records and are passed over) and the counters. Members may come in any order, except that
// the format and its version come before anything else; members this version does not know
// are passed over, so that fields added later keep older readers working.
#include "JsonPull.h"
#include "LoadedResults.h"
#include "RecordWriter.h"
#include "ResultFileParts.h"
#include "UtcTime.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Negated, it is also the lower bound for times, so the lowest 64-bit value is refused.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Each member once: a second one is refused rather than one of them silently taken. The names
// are the reader's own literals, a few to an object, so a record allocates nothing here.
class CSeen {
public:
    explicit CSeen(CJsonPull& json) : m_json(json) {}
    // False means that the key is another one, which lets callers chain the names with else-if; a
    // repeated key fails and does not return. The name is stored as a view, so it must outlive
    // this object, as a literal does; the key is a passing string and would not do.
    bool Take(const std::string& key, std::string_view name) {
        if (key != name)
            return false;
        if (Has(name))
            m_json.Expected("one \"" + key + "\" only, not a second");
        m_names[m_count++] = name;
        return true;
    }
    // Searches just the names taken so far; the rest of the array is empty views.
    bool Has(std::string_view name) const {
        return std::find(m_names.begin(), m_names.begin() + m_count, name) !=
               m_names.begin() + m_count;
    }

private:
    // Take does not check this bound: an object's reader must know at most this many names. The
    // largest here, the results object, has 8. Unknown members are not recorded, so the input
    // cannot fill the array.
    static constexpr std::size_t kMostNames = 16;
    CJsonPull& m_json;
    std::array<std::string_view, kMostNames> m_names;
    std::size_t m_count = 0;
};

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Reads what identifies one file. Device and inode belong together, since an inode number is
// unique within its device alone. All five members are required, while unknown ones are passed
// over.
FileStatus ReadIdentity(CJsonPull& json, std::string_view name) {
    FileStatus status;
    // The json carries no file type, so it is set here and not read.
    status.isRegular = true;
    CSeen seen(json);
    // Taken before the object is read: a missing member is noticed after its end, when the input
    // has moved on.
    const std::int64_t line = json.Line();
    json.Object(Quoted(name), [&](const std::string& key) {
        if (seen.Take(key, "device"))
            status.device = json.Unsigned("\"device\"");
        else if (seen.Take(key, "inode"))
            status.inode = json.Unsigned("\"inode\"");
        else if (seen.Take(key, "size"))
            status.size = json.Integer("\"size\"", 0, kMax);
        else if (seen.Take(key, "mtime_ns"))
            status.mtimeNs = json.Integer("\"mtime_ns\"", -kMax, kMax);
        else if (seen.Take(key, "ctime_ns"))
            status.ctimeNs = json.Integer("\"ctime_ns\"", -kMax, kMax);
        else
            json.Skip();
    });
    // Looks for the names and not the values, so a device or time of 0 is not mistaken for a
    // missing one.
    for (const char* field : {"device", "inode", "size", "mtime_ns", "ctime_ns"})
        if (!seen.Has(field))
            CByteInput::FailAt(line, Quoted(name) + " has no \"" + field + "\"");
    return status;
}

// Collects the members in whatever order they come and compares them once the object is complete,
// since a check such as size against identity needs both. The record is appended after its checks,
// so a refused one adds nothing, though those before it are already in.
void ReadRecord(CJsonPull& json, CLoadedResults& into) {
    const std::int64_t line = json.Line();
    CReadRecord record;
    std::optional<FileStatus> originalFile;
    CSeen seen(json);
    json.Object("a record", [&](const std::string& key) {
        if (seen.Take(key, "crc"))
            record.crc = json.String("\"crc\"");
        else if (seen.Take(key, "size"))
            record.size = json.Integer("\"size\"", 0, kMax);
        else if (seen.Take(key, "original")) {
            // A null leaves the optional empty, yet the member counts as seen, so the check for
            // missing members accepts it.
            if (!json.Null())
                record.original = json.String("\"original\"");
        } else if (seen.Take(key, "duplicate"))
            record.duplicate = json.String("\"duplicate\"");
        else if (seen.Take(key, "duplicate_file"))
            record.identity.duplicate = ReadIdentity(json, "duplicate_file");
        else if (seen.Take(key, "original_file")) {
            if (!json.Null())
                originalFile = ReadIdentity(json, "original_file");
        } else
            json.Skip();
    });
    for (const char* field : {"crc", "size", "original", "duplicate"})
        if (!seen.Has(field))
            CByteInput::FailAt(line, std::string("the record has no \"") + field + "\"");
    // Rows saved from results that named no files carry no identities: listed only.
    const bool identified = seen.Has("duplicate_file");
    // A null "original_file" counts as present here. A record with neither member is fine, and so
    // is one with both.
    if (identified != seen.Has("original_file"))
        CByteInput::FailAt(line, "the record has one of \"duplicate_file\" and "
                                 "\"original_file\" without the other");
    if (!identified) {
        // One record without identities clears this for the whole of the results, however many
        // others have them.
        into.identities = false;
        // With no file to go by, the path alone tells whether there is an original.
        record.identity.hasOriginal = record.original.has_value();
        AppendReadRecord(into, line, record);
        return;
    }
    // From here on the path and the identity of the original are either both there or both absent.
    if (record.original.has_value() != originalFile.has_value())
        CByteInput::FailAt(line, "\"original_file\" must be null exactly when \"original\" is");
    // Say the record has size 4096: both files must have 4096 as well. The original is compared
    // only if there is one.
    if (record.identity.duplicate.size != record.size ||
        (originalFile && originalFile->size != record.size))
        CByteInput::FailAt(line, "the record's \"size\" differs from its files' sizes");
    // A search never pairs a file with itself: freeing such a "duplicate" would free the only
    // copy.
    if (originalFile && originalFile->device == record.identity.duplicate.device &&
        originalFile->inode == record.identity.duplicate.inode)
        CByteInput::FailAt(line, "the record's duplicate and original are one file");
    record.identity.hasOriginal = originalFile.has_value();
    if (originalFile)
        record.identity.original = *originalFile;
    AppendReadRecord(into, line, record);
}

// Keeps the order of the array; an empty one gives an empty list.
std::vector<std::string> ReadStrings(CJsonPull& json, std::string_view name) {
    std::vector<std::string> texts;
    json.Array(Quoted(name),
               [&] { texts.push_back(json.String("an element of " + Quoted(name))); });
    return texts;
}

// No option is required: one that is absent leaves the value that the search settings already had.
void ReadOptions(CJsonPull& json, CLoadedResults& into) {
    CSeen seen(json);
    json.Object("\"options\"", [&](const std::string& key) {
        if (seen.Take(key, "fast"))
            into.search.fast = json.Boolean("\"fast\"");
        else if (seen.Take(key, "include_empty"))
            into.search.includeEmpty = json.Boolean("\"include_empty\"");
        else if (seen.Take(key, "exclude"))
            into.search.filters.excludePatterns = ReadStrings(json, "exclude");
        else if (seen.Take(key, "min_size"))
            into.search.filters.minSize = json.Integer("\"min_size\"", 0, kMax);
        else if (seen.Take(key, "max_size"))
            into.search.filters.maxSize = json.Integer("\"max_size\"", 0, kMax);
        else
            json.Skip();
    });
}

void ReadSummary(CJsonPull& json, CLoadedResults& into) {
    // Ties each member name to the field it fills, so a new counter needs just a line here. An
    // absent counter leaves its field unchanged.
    const struct {
        const char* name;
        std::int64_t CLoadedResults::*counter;
    } kCounters[] = {
        {"duplicate_files", &CLoadedResults::duplicates},
        {"wasted_bytes", &CLoadedResults::wastedBytes},
        {"empty_files", &CLoadedResults::emptyFiles},
        {"unaccessible", &CLoadedResults::unaccessible},
        {"total_files", &CLoadedResults::files},
        {"total_directories", &CLoadedResults::dirs},
    };
    CSeen seen(json);
    json.Object("\"summary\"", [&](const std::string& key) {
        for (const auto& counter : kCounters)
            if (seen.Take(key, counter.name)) {
                // The member access binds tighter than ".*", so this reads the field pointer from
                // the table row and then applies it to the results.
                into.*counter.counter = json.Integer(Quoted(counter.name), 0, kMax);
                // Leaves the lambda with its one value read. Going on to the Skip below would take
                // a second value that is not there.
                return;
            }
        json.Skip();
    });
}

// Json that does not begin as this program's results do: another program's, or none.
[[noreturn]] void FailWithoutHead(CByteInput& in) {
    // Serves both a file whose first members are something else and an object that ends before
    // both have come.
    in.Fail("not a results file of this program: \"format\" and \"version\" do not come first");
}

} // namespace

// Fills the results while reading, so a failure partway leaves them partly filled. The head is
// settled before any other member is interpreted; checks that need the complete object wait until
// after it.
void ReadJsonResults(CByteInput& in, CLoadedResults& into) {
    CJsonPull json(in);
    CSeen seen(json);
    // Starts as true and is cleared by ReadRecord, so results with no records keep it.
    into.identities = true;
    json.Object("the results", [&](const std::string& key) {
        if (seen.Take(key, "format")) {
            if (json.String("\"format\"") != kResultsFormatName)
                in.Fail("not a results file of this program: its \"format\" is not \"" +
                        std::string(kResultsFormatName) + "\"");
            return;
        }
        if (seen.Take(key, "version")) {
            // Format and version may come in either order. Versions from 1 up to the current one
            // are accepted.
            const std::int64_t version = json.Integer("\"version\"", 1, kMax);
            if (version > kResultsFormatVersion)
                in.Fail("results of format version " + std::to_string(version) +
                        ", newer than this program reads (" +
                        std::to_string(kResultsFormatVersion) + ")");
            return;
        }
        // Placed after the two head members and before the rest, so even an unknown member is not
        // passed over until both have been seen.
        if (!seen.Has("format") || !seen.Has("version"))
            FailWithoutHead(in);
        // Must be a string, but its text is not used.
        if (seen.Take(key, "program"))
            json.String("\"program\"");
        else if (seen.Take(key, "searched_at")) {
            // The optional is empty when the text is not a time in the expected form, and the
            // search's start is then left alone.
            const std::optional<std::time_t> moment = ParseUtcText(json.String("\"searched_at\""));
            if (!moment)
                in.Fail("expected a time such as \"2026-03-01T14:05:09Z\" for \"searched_at\"");
            into.search.started = *moment;
        } else if (seen.Take(key, "search_paths"))
            into.search.paths = ReadStrings(json, "search_paths");
        else if (seen.Take(key, "options"))
            ReadOptions(json, into);
        else if (seen.Take(key, "records"))
            json.Array("\"records\"", [&] { ReadRecord(json, into); });
        else if (seen.Take(key, "summary"))
            ReadSummary(json, into);
        else
            json.Skip();
    });
    // The test inside the object runs when another member comes, so an empty object, or one
    // holding just "format", is caught here.
    if (!seen.Has("format") || !seen.Has("version"))
        FailWithoutHead(in);
    // Next passes white space, so a final line break is fine, while a second value after the
    // closing brace is not.
    if (json.Next() >= 0)
        in.Fail("more after the end of the results");
    // An empty array is enough; the member itself must be there.
    if (!seen.Has("records"))
        in.Fail("the results have no \"records\"");
    // Counted once the object has ended, because the records may come anywhere in it. When there
    // is a summary, its counters are taken as they stand.
    if (!seen.Has("summary"))
        CountRecords(into);
}
