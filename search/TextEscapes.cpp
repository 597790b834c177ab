/*
 * Turns path bytes into text for the line, JSON and csv forms, and turns backslash escapes back
 * into bytes. The three writers share one walk: Utf8Length measures the sequence at pos, 0 marks a
 * byte to write as hex, longer sequences are copied whole, and single bytes are escaped as the
 * form demands. UnescapeLine needs no knowledge of UTF-8, as it acts on backslashes alone and
 * copies the rest byte by byte.
 */
#include "TextEscapes.h"

#include "Utf8.h"

#include <charconv>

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
            // Only this byte is passed over, so a valid sequence right after it is still kept
            // whole. Two digits are always written, so 0xFF before an "a" gives \xffa without
            // doubt where the escape ends.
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
        // The extra byte goes in first and append adds the original after it, so a quote becomes
        // two.
        if (byte == '\\')
            field += '\\';
        else if (byte == '"')
            field += '"';
        // A quote in the text sets this too, so doubled quotes appear only inside a quoted field.
        quote = quote || byte == ',' || byte == '"' || byte == '\n' || byte == '\r';
        field.append(text, pos, len);
        pos += len;
    }
    return quote ? '"' + field + '"' : field;
}

std::optional<std::string> UnescapeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != '\\') {
            out += text[pos];
            continue;
        }
        if (++pos == text.size())
            return std::nullopt;
        switch (text[pos]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            unsigned byte = 0;
            // pos is at the x, so three bytes must remain: "\x4" leaves two and gives none.
            if (text.size() - pos < 3)
                return std::nullopt;
            const auto [end, error] =
                std::from_chars(text.data() + pos + 1, text.data() + pos + 3, byte, 16);
            // Both digits must be read: "\x4g" stops after the 4 and is refused.
            if (error != std::errc() || end != text.data() + pos + 3)
                return std::nullopt;
            out += static_cast<char>(byte);
            // This moves from the x to the second digit; the loop step then passes it.
            pos += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}
