#include "RecordWriter.h"

#include "SearchCore.h"
#include "StatusTexts.h"
#include "Utf8.h"

#include <string_view>
#include <unordered_map>

namespace {

std::size_t Utf8Length(std::string_view text, std::size_t pos) {
    char32_t cp;
    return Utf8SequenceLength(text, pos, cp);
}

void AppendHex(std::string& out, const char* prefix, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

} // namespace

std::string EscapeForLine(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t pos = 0; pos < path.size();) {
        const auto byte = static_cast<unsigned char>(path[pos]);
        const std::size_t len = Utf8Length(path, pos);
        if (len == 0) {
            AppendHex(out, "\\x", byte);
            ++pos;
            continue;
        }
        if (len > 1) {
            out.append(path, pos, len);
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHex(out, "\\x", byte);
        } else {
            out += static_cast<char>(byte);
        }
        pos += len;
    }
    return out;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t len = Utf8Length(text, pos);
        if (len == 0) {
            AppendHex(out, "\\udc", byte);
            ++pos;
            continue;
        }
        if (len > 1) {
            out.append(text, pos, len);
        } else if (byte == '"') {
            out += "\\\"";
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            AppendHex(out, "\\u00", byte);
        } else {
            out += static_cast<char>(byte);
        }
        pos += len;
    }
    out += '"';
    return out;
}

std::string CsvField(std::string_view text) {
    std::string field;
    field.reserve(text.size());
    bool quote = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t len = Utf8Length(text, pos);
        if (len == 0) {
            AppendHex(field, "\\x", byte);
            ++pos;
            continue;
        }
        if (byte == '\\')
            field += '\\';
        else if (byte == '"')
            field += '"';
        quote = quote || byte == ',' || byte == '"' || byte == '\n' || byte == '\r';
        field.append(text, pos, len);
        pos += len;
    }
    return quote ? '"' + field + '"' : field;
}

std::vector<int> AllRecords(const CSearchCore& core) {
    std::vector<int> records(core.RecordCount());
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k] = static_cast<int>(k);
    return records;
}

namespace {

// Writes through one FILE and remembers whether every write got through.
class Output {
public:
    explicit Output(std::FILE* out) : m_out(out) {}
    void Write(std::string_view text) {
        if (m_ok && !text.empty() && std::fwrite(text.data(), 1, text.size(), m_out) != text.size())
            m_ok = false;
    }
    bool Ok() const { return m_ok && !std::ferror(m_out); }

private:
    std::FILE* m_out;
    bool m_ok = true;
};

// Record k's four fields as the writers show them.
struct RecordView {
    std::string_view crc;
    std::string_view size;
    std::string_view original;
    std::string_view duplicate;
    bool empty; // an empty file's record: no original
};

RecordView View(const CSearchCore& core, int k) {
    const std::optional<CRecordView> record = core.Record(k);
    if (!record)
        return {{}, {}, {}, {}, true};
    using Field = CRecordView::Field;
    return {record->Shown(Field::Crc), record->size, record->original, record->duplicate,
            record->EmptyFile()};
}

// The forms for scripts: the four fields with a separator between them, an empty file's
// original as an empty field.
void AppendFields(std::string& line, const RecordView& r, char separator,
                  std::string (*escape)(std::string_view), std::string_view end) {
    line.append(r.crc).append(1, separator).append(r.size).append(1, separator);
    if (!r.empty)
        line.append(escape(r.original));
    line.append(1, separator).append(escape(r.duplicate)).append(end);
}

// The fields alone, with no line end; the record's object's members for json.
void AppendFieldsOf(std::string& line, const RecordView& r, RecordFormat format) {
    switch (format) {
    case RecordFormat::Text:
        line.append(r.crc).append("  ").append(r.size).append("  ");
        line.append(r.empty ? NoOriginalEmptyFile() : EscapeForLine(r.original));
        line.append("  =>  ").append(EscapeForLine(r.duplicate));
        break;
    case RecordFormat::Tsv:
        AppendFields(line, r, '\t', &EscapeForLine, "");
        break;
    case RecordFormat::Csv:
        AppendFields(line, r, ',', &CsvField, "");
        break;
    case RecordFormat::Json:
        line.append("\"crc\": ").append(JsonString(r.crc));
        line.append(", \"size\": ").append(r.size);
        line.append(", \"original\": ").append(r.empty ? "null" : JsonString(r.original));
        line.append(", \"duplicate\": ").append(JsonString(r.duplicate));
        break;
    case RecordFormat::Null:
        line.append(r.duplicate);
        break;
    }
}

void AppendLine(std::string& line, const RecordView& r, RecordFormat format) {
    if (format == RecordFormat::Json)
        line.push_back('{');
    AppendFieldsOf(line, r, format);
    switch (format) {
    case RecordFormat::Text:
    case RecordFormat::Tsv:
        line.push_back('\n');
        break;
    case RecordFormat::Csv:
        // RFC 4180 ends every record with CR LF.
        line.append("\r\n");
        break;
    case RecordFormat::Json:
        line.push_back('}');
        break;
    case RecordFormat::Null:
        line.push_back('\0');
        break;
    }
}

// The records of each original, in the order its first record comes; an empty file's record
// has no original and is in no group.
std::vector<std::vector<int>> Groups(const CSearchCore& core, const std::vector<int>& records) {
    std::vector<std::vector<int>> groups;
    std::unordered_map<std::string_view, std::size_t> byOriginal;
    for (int k : records) {
        const RecordView r = View(core, k);
        if (r.empty)
            continue;
        const auto [at, added] = byOriginal.try_emplace(r.original, groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(k);
    }
    return groups;
}

void WriteJsonGroups(const CSearchCore& core, const std::vector<int>& records, Output& out) {
    const std::vector<std::vector<int>> groups = Groups(core, records);
    out.Write("\"groups\": [");
    std::string line;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RecordView first = View(core, groups[g].front());
        line.assign(g == 0 ? "\n" : ",\n");
        line.append("{\"crc\": ").append(JsonString(first.crc));
        line.append(", \"size\": ").append(first.size);
        line.append(", \"original\": ").append(JsonString(first.original));
        line.append(", \"duplicates\": [");
        for (std::size_t d = 0; d < groups[g].size(); ++d) {
            line.append(d == 0 ? "" : ", ");
            line.append(JsonString(View(core, groups[g][d]).duplicate));
        }
        line.append("]}");
        out.Write(line);
    }
    out.Write(groups.empty() ? "],\n" : "\n],\n");
}

void WriteJsonSummary(const CSearchCore& core, Output& out) {
    std::string line = "\"summary\": {";
    auto field = [&line](const char* name, std::int64_t value, bool last = false) {
        line.append("\"").append(name).append("\": ").append(std::to_string(value));
        line.append(last ? "}\n" : ", ");
    };
    field("duplicate_files", core.m_nDuplicates);
    field("wasted_bytes", core.m_nWastedBytes);
    if (core.m_bIncludeEmptyFiles)
        field("empty_files", core.m_nEmptyFiles);
    field("unaccessible", core.m_nUnaccessible);
    field("total_files", core.m_nFilesFound);
    field("total_directories", core.m_nDirsFound, true);
    out.Write(line);
}

} // namespace

void AppendRecordFields(std::string& line, const CSearchCore& core, int k, RecordFormat format) {
    AppendFieldsOf(line, View(core, k), format);
}

bool WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* file) {
    Output out(file);
    const bool json = format == RecordFormat::Json;
    if (json)
        out.Write("{\n\"records\": [");
    if (format == RecordFormat::Csv)
        out.Write("crc,size,original,duplicate\r\n");
    std::string line;
    for (std::size_t at = 0; at < records.size(); ++at) {
        line.clear();
        if (json)
            line.append(at == 0 ? "\n" : ",\n");
        AppendLine(line, View(core, records[at]), format);
        out.Write(line);
    }
    if (json) {
        out.Write(records.empty() ? "],\n" : "\n],\n");
        WriteJsonGroups(core, records, out);
        WriteJsonSummary(core, out);
        out.Write("}\n");
    }
    return out.Ok();
}
