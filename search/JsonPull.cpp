/*
 * Reads JSON straight from a byte input, one value per call, with no tree built in between. Each
 * reader peeks at the next byte with Next, which takes nothing but white space, and decides from
 * it before taking anything. Strings are then unescaped by ReadString, while numbers and literals
 * are gathered whole by ReadWord and checked afterwards. Objects and arrays share Open and MoreIn
 * for their punctuation. Failures leave through the input's Fail and do not come back, so the code
 * after a check can rely on it.
 */
#include "JsonPull.h"

#include "TextEscapes.h"

#include <charconv>

namespace {

// Any 64-bit whole number fits, the longest taking 20 characters. The bound also holds for
// fractions passed over by Skip.
constexpr std::size_t kMaxWordBytes = 32;

// Wider than any one kind of value, so that "12abc" is gathered as one word and refused whole, not
// read as 12 with a remainder.
bool IsWordByte(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '+' || c == '.';
}

// Encodes one code point in one to four bytes: U+00E9 becomes C3 A9. It checks no range itself;
// AppendEscape passes no surrogates and nothing above U+10FFFF.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A whole number as JSON writes one: no fraction, no exponent, no leading zeros or '+'.
bool IsWholeNumber(std::string_view word) {
    // The comparison counts as 1 or 0, so just a leading '-' is skipped. A lone "-" leaves no
    // digits and fails, "-0" passes and "007" does not.
    const std::string_view digits = word.substr(!word.empty() && word[0] == '-');
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1))
        return false;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

void CJsonPull::Expected(std::string_view what) {
    if (Next() < 0)
        m_in.Fail("the file ends too soon (cut short?): expected " + std::string(what));
    m_in.Fail("expected " + std::string(what));
}

void CJsonPull::Open(char bracket, std::string_view kind, std::string_view name) {
    if (Next() != bracket)
        Expected(std::string(kind) + " for " + std::string(name));
    m_in.Get();
}

// A comma right before the closing bracket gives true here; in an object the next round then finds
// '}' where a member name must start, and fails.
bool CJsonPull::MoreIn(char close) {
    const int c = Next();
    m_in.Get();
    if (c == ',')
        return true;
    if (c == close)
        return false;
    Expected(std::string("',' or '") + close + "'");
}

std::string CJsonPull::ReadString() {
    m_in.Get(); // the opening quote
    std::string out;
    for (;;) {
        // The plain bytes buffered at once; one of the others, or the end, then on its own.
        const std::string_view buffered = m_in.Buffered();
        std::size_t plain = 0;
        // The cast matters: where char is signed, the bytes of UTF-8 text would be negative and
        // look like control characters.
        while (plain < buffered.size() && buffered[plain] != '"' && buffered[plain] != '\\' &&
               static_cast<unsigned char>(buffered[plain]) >= 0x20)
            ++plain;
        out.append(buffered.data(), plain);
        m_in.Take(plain);
        // Checked on every round, so a string made of nothing but escapes is bounded too.
        if (out.size() > kMaxStringBytes)
            m_in.Fail("a string longer than " + std::to_string(kMaxStringBytes) + " bytes");
        const int c = m_in.Get();
        if (c == '"')
            return out;
        // The end is -1, which is also below 0x20, so it must be tested before the control
        // characters.
        if (c < 0)
            Expected("the '\"' that ends a string");
        if (c < 0x20)
            m_in.Fail("a control character inside a string (it must be escaped)");
        // An ordinary byte still arrives here when the buffered bytes ran out before the string
        // did.
        if (c == '\\')
            AppendEscape(out);
        else
            out += static_cast<char>(c);
    }
}

// Takes exactly four digits, so the result is at most 0xFFFF: "00e9" gives 14 * 16 + 9 = 233. The
// end of the input is no digit and fails as well.
unsigned CJsonPull::ReadHex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = m_in.Get();
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            m_in.Fail("expected four hex digits after \\u");
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// A byte that is not part of valid UTF-8 is written as \udcHH, the lone surrogate U+DC00 plus
// the byte (Python's "surrogateescape"): it comes back as that byte. A pair of surrogates is
// one character; any other lone surrogate is refused.
void CJsonPull::AppendEscape(std::string& out) {
    const int c = m_in.Get();
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += static_cast<char>(c);
        return;
    case 'b':
        out += '\b';
        return;
    case 'f':
        out += '\f';
        return;
    case 'n':
        out += '\n';
        return;
    case 'r':
        out += '\r';
        return;
    case 't':
        out += '\t';
        return;
    case 'u':
        break;
    default:
        m_in.Fail("an unknown escape inside a string");
    }
    const unsigned unit = ReadHex4();
    if (unit >= 0xDC80 && unit <= 0xDCFF) {
        out += static_cast<char>(unit - 0xDC00);
        return;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (m_in.Get() != '\\' || m_in.Get() != 'u')
            m_in.Fail("a lone surrogate escape inside a string");
        const unsigned low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF)
            m_in.Fail("a lone surrogate escape inside a string");
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        m_in.Fail("a lone surrogate escape inside a string");
    AppendUtf8(out, unit);
}

std::string_view CJsonPull::ReadWord() {
    std::string& word = m_word;
    word.clear();
    for (;;) {
        // The word's bytes buffered at once: it ends within the buffer or at the file's end.
        const std::string_view buffered = m_in.Buffered();
        std::size_t n = 0;
        while (n < buffered.size() && IsWordByte(static_cast<unsigned char>(buffered[n])))
            ++n;
        word.append(buffered.data(), n);
        m_in.Take(n);
        if (word.size() > kMaxWordBytes)
            m_in.Fail("a number or word longer than " + std::to_string(kMaxWordBytes) + " bytes");
        // A word that reaches the end of the buffered bytes may go on in the next ones, so the
        // loop looks again; an empty buffer means the end of the input.
        if (n < buffered.size() || buffered.empty())
            return word;
    }
}

std::string CJsonPull::String(std::string_view name) {
    if (Next() != '"')
        Expected("a string for " + std::string(name));
    return ReadString();
}

// A word such as "trueish" is gathered whole and falls through to the error below.
bool CJsonPull::Boolean(std::string_view name) {
    const int c = Next();
    if (c == 't' || c == 'f') {
        const std::string_view word = ReadWord();
        if (word == "true" || word == "false")
            return word == "true";
    }
    Expected("true or false for " + std::string(name));
}

// Lets a caller try for null first and then read another kind, since nothing is taken when it
// returns false. No other JSON value starts with 'n', so a different word is an error.
bool CJsonPull::Null() {
    if (Next() != 'n')
        return false;
    if (ReadWord() != "null")
        m_in.Fail("expected null");
    return true;
}

template <typename Number> Number CJsonPull::WholeNumber(std::string_view name, bool negative) {
    const int c = Next();
    if (!(c >= '0' && c <= '9') && !(negative && c == '-'))
        Expected((negative ? "a number for " : "a number of 0 or more for ") + std::string(name));
    const std::string_view word = ReadWord();
    // from_chars alone would accept leading zeros and stop at a '.', so the form is checked first.
    if (!IsWholeNumber(word))
        m_in.Fail("expected a whole number for " + std::string(name));
    Number value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // What remains to fail is the size: 18446744073709551616 is one too many for 64 unsigned bits.
    if (error != std::errc() || end != word.data() + word.size())
        m_in.Fail("a number out of range for " + std::string(name));
    return value;
}

std::int64_t CJsonPull::Integer(std::string_view name, std::int64_t min, std::int64_t max) {
    const auto value = WholeNumber<std::int64_t>(name, min < 0);
    if (value < min || value > max)
        m_in.Fail("a number out of range for " + std::string(name));
    return value;
}

std::uint64_t CJsonPull::Unsigned(std::string_view name) {
    return WholeNumber<std::uint64_t>(name, false);
}

void CJsonPull::Skip(int depth) {
    // The depth bounds the recursion. A number inside 64 arrays is at depth 64 and passes; one
    // array more fails.
    if (depth > kMaxDepth)
        m_in.Fail("values nested more than " + std::to_string(kMaxDepth) + " deep");
    const int c = Next();
    if (c == '{') {
        Object("a member", [&](const std::string&) { Skip(depth + 1); });
    } else if (c == '[') {
        Array("an element", [&] { Skip(depth + 1); });
    } else if (c == '"') {
        // The text is dropped, but its escapes and length are still checked.
        ReadString();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
        const std::string_view word = ReadWord();
        // Any JSON number: digits, then a fraction and an exponent, each optional.
        std::size_t at = word[0] == '-';
        // Moves past a run of digits and tells whether there was at least one.
        const auto digits = [&] {
            const std::size_t start = at;
            while (at < word.size() && word[at] >= '0' && word[at] <= '9')
                ++at;
            return at > start;
        };
        // A leading zero must stand alone: "0.5" passes, "-012" does not. A lone "-" fails in
        // digits() first, so the byte after the sign is not looked at.
        bool ok = digits() && !(word[word[0] == '-'] == '0' && at > 1u + (word[0] == '-'));
        // Steps over the point, then requires a digit, so "1." is refused.
        if (ok && at < word.size() && word[at] == '.')
            ok = (++at, digits());
        if (ok && at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
            ++at;
            if (at < word.size() && (word[at] == '+' || word[at] == '-'))
                ++at;
            ok = digits();
        }
        // Anything left over, as in "1-2", makes the number malformed.
        if (!ok || at != word.size())
            m_in.Fail("a malformed number");
    } else if (c == 't' || c == 'f' || c == 'n') {
        const std::string_view word = ReadWord();
        if (word != "true" && word != "false" && word != "null")
            m_in.Fail("expected a value, found '" + std::string(word) + "'");
    } else {
        Expected("a value");
    }
}
