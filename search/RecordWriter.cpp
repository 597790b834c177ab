#include "RecordWriter.h"

#include "RecordTexts.h"
#include "SearchCore.h"
#include "StatusTexts.h"
#include "Utf8.h"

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

// A field as RFC 4180 has it: in double quotes, with each quote doubled, when it holds a comma,
// a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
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

std::vector<int> AllRecords(const CSearchCore& core) {
    std::vector<int> records(core.m_saDupFiles.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k] = static_cast<int>(k);
    return records;
}

void WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* out) {
    const std::size_t count = records.size();
    std::string line;
    if (format == RecordFormat::Json)
        std::fputs("[", out);
    for (std::size_t at = 0; at < count; ++at) {
        const auto k = static_cast<std::size_t>(records[at]);
        const bool empty = !core.m_dupIdentities[k].hasOriginal;
        const std::string_view crc =
            empty ? kEmptyRowCrcText : std::string_view(core.m_saDupCrcs[k]);
        const std::string& size = core.m_saDupSizes[k];
        const std::string& original = core.m_saDupOriginals[k];
        const std::string& duplicate = core.m_saDupFiles[k];
        line.clear();
        switch (format) {
        case RecordFormat::Text:
            line.append(crc).append("  ").append(size).append("  ");
            line.append(empty ? NoOriginalEmptyFile() : EscapeForLine(original));
            line.append("  =>  ").append(EscapeForLine(duplicate)).append("\n");
            break;
        case RecordFormat::Tsv:
            line.append(crc).append("\t").append(size).append("\t");
            if (!empty)
                line.append(EscapeForLine(original));
            line.append("\t").append(EscapeForLine(duplicate)).append("\n");
            break;
        case RecordFormat::Csv:
            line.append(crc).append(",").append(size).append(",");
            if (!empty)
                AppendCsvField(line, original);
            line.append(",");
            AppendCsvField(line, duplicate);
            line.append("\r\n");
            break;
        case RecordFormat::Json:
            line.append(at == 0 ? "\n" : ",\n");
            line.append("{\"crc\": ").append(JsonString(crc));
            line.append(", \"size\": ").append(size);
            line.append(", \"original\": ").append(empty ? "null" : JsonString(original));
            line.append(", \"duplicate\": ").append(JsonString(duplicate)).append("}");
            break;
        }
        std::fwrite(line.data(), 1, line.size(), out);
    }
    if (format == RecordFormat::Json)
        std::fputs(count ? "\n]\n" : "]\n", out);
}
