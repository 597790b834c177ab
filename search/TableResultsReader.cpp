// Tsv and csv results: one record per line (a csv field in quotes may hold line breaks), the
// four fields as the record writer escapes them. They carry no identities of the files, so
// their records can be listed, never acted on.
#include "LoadedResults.h"
#include "ResultFileParts.h"
#include "TextEscapes.h"

#include <charconv>
#include <vector>

namespace {

// 8 << 20 is 8388608 bytes. Grow compares it with the one string it is filling: a whole line in
// the tab form, a single field in csv.
constexpr std::size_t kMaxRecordBytes = 8 << 20;
constexpr std::string_view kCsvHeader = "crc,size,original,duplicate";

void Grow(CByteInput& in, std::string& text, char c) {
    text += c;
    if (text.size() > kMaxRecordBytes)
        in.Fail("a record longer than " + std::to_string(kMaxRecordBytes) + " bytes");
}

// One line without its '\n'; false at the end of the file.
bool ReadLine(CByteInput& in, std::string& line) {
    line.clear();
    // Peek tells an empty line from the end of the file: "a\n\n" gives "a", then an empty line,
    // then false, and a last line without its '\n' still counts.
    if (in.Peek() < 0)
        return false;
    for (int c; (c = in.Get()) >= 0 && c != '\n';)
        Grow(in, line, static_cast<char>(c));
    return true;
}

// Empty fields are kept: "a\t\tb" gives "a", "" and "b". Splitting comes before unescaping, so a
// tab inside a path, written as a backslash and a t, splits nothing.
void SplitTabs(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
}

// One record of RFC 4180, its line ending CR LF or LF; false at the end of the file.
bool ReadCsvRecord(CByteInput& in, std::vector<std::string>& fields) {
    fields.clear();
    if (in.Peek() < 0)
        return false;
    for (std::string field;; field.clear()) {
        if (in.Peek() == '"') {
            in.Get();
            for (;;) {
                const int c = in.Get();
                if (c < 0)
                    in.Fail("the file ends inside a quoted field (cut short?)");
                // A quote closes the field unless another follows; of such a pair the second is
                // dropped and the first kept, so "a""b" reads as a"b.
                if (c == '"' && in.Peek() != '"')
                    break;
                if (c == '"')
                    in.Get();
                Grow(in, field, static_cast<char>(c));
            }
        } else {
            for (int c; (c = in.Peek()) >= 0 && c != ',' && c != '\r' && c != '\n';) {
                if (c == '"')
                    in.Fail("a quote inside a field that does not begin with one");
                Grow(in, field, static_cast<char>(in.Get()));
            }
        }
        fields.push_back(std::move(field));
        // The loops above leave the separator unread. A comma promises another field, so "a," at
        // the end of the file gives "a" and an empty one.
        const int c = in.Get();
        if (c == ',')
            continue;
        if (c == '\r' && in.Get() != '\n')
            in.Fail("a carriage return that does not end the line");
        if (c != '\r' && c != '\n' && c >= 0)
            in.Fail("expected ',' or the end of the line after a quoted field");
        return true;
    }
}

std::string Unescaped(std::int64_t line, const std::string& field, std::string_view name) {
    std::optional<std::string> bytes = UnescapeLine(field);
    if (!bytes)
        CByteInput::FailAt(line, "a backslash that starts no escape in the " + std::string(name));
    return std::move(*bytes);
}

void AppendFields(CLoadedResults& into, std::int64_t line, const std::vector<std::string>& f,
                  std::string_view form) {
    if (f.size() != 4)
        CByteInput::FailAt(line, "expected four fields " + std::string(form) +
                                     " (checksum, size, original, duplicate), found " +
                                     std::to_string(f.size()));
    CReadRecord record;
    record.crc = f[0];
    const auto [end, error] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), record.size);
    // from_chars stops at the first byte that is no digit, so "12kb" gives 12 with end short of
    // the field and is refused; a number too large sets error.
    if (f[1].empty() || f[1][0] == '-' || error != std::errc() || end != f[1].data() + f[1].size())
        CByteInput::FailAt(line, "expected a size in bytes");
    if (!f[2].empty())
        record.original = Unescaped(line, f[2], "original");
    record.duplicate = Unescaped(line, f[3], "duplicate");
    record.identity.hasOriginal = record.original.has_value();
    AppendReadRecord(into, line, record);
}

} // namespace

void ReadTableResults(CByteInput& in, CLoadedResults& into) {
    into.identities = false;
    std::int64_t line = in.Line();
    std::string text;
    ReadLine(in, text);
    // ReadLine keeps the '\r' of a CR LF ending, so the header is compared with a view that leaves
    // it out.
    const std::string_view first = !text.empty() && text.back() == '\r'
                                       ? std::string_view(text).substr(0, text.size() - 1)
                                       : std::string_view(text);
    std::vector<std::string> fields;
    if (first == kCsvHeader) {
        // The line number is taken before each read, because a quoted field may run over several
        // lines and an error is to name the record's first.
        for (line = in.Line(); ReadCsvRecord(in, fields); line = in.Line())
            AppendFields(into, line, fields, "separated by commas");
    } else if (first.substr(0, kCsvHeader.size()) == kCsvHeader) {
        CByteInput::FailAt(line, "this is the listing of an action, not saved results");
    } else if (first.find("  =>  ") != std::string_view::npos) {
        CByteInput::FailAt(line, "this is the text listing, which is for people: results saved "
                                 "as json, tsv or csv can be read back");
    } else {
        // The tab form has no header, so the line already read is the first record. An empty file
        // comes here too and fails with one field where four are expected.
        for (bool more = true; more; line = in.Line(), more = ReadLine(in, text)) {
            SplitTabs(text, fields);
            AppendFields(into, line, fields, "separated by tabs");
        }
    }
    CountRecords(into);
}
