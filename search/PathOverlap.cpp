#include "PathOverlap.h"

#include "Utf8.h"

#include <cwctype>
#include <locale.h>

namespace {

// Length of the character at text[pos]: a valid UTF-8 sequence, or else one byte.
std::size_t CharLength(std::string_view text, std::size_t pos) {
    char32_t cp;
    const std::size_t len = Utf8SequenceLength(text, pos, cp);
    return len ? len : 1;
}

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

// The user's own locale must not change the rule, so the Unicode case mapping of the C.UTF-8
// locale is used whatever the process locale is. Where that locale is missing, only ASCII
// letters are lowered.
locale_t Utf8Locale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char32_t LowerChar(char32_t cp) {
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
    const locale_t locale = Utf8Locale();
    if (!locale)
        return cp;
    const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
    // A mapping into the surrogates or out of range would make invalid UTF-8; keep the original.
    if (lower > 0x10FFFF || (lower >= 0xD800 && lower <= 0xDFFF))
        return cp;
    return lower;
}

bool IsBoundary(std::string_view text, std::size_t pos) {
    // Walking from the start is the only way to know where characters begin when invalid
    // bytes may stand anywhere; paths are short.
    std::size_t at = 0;
    while (at < pos)
        at += CharLength(text, at);
    return at == pos;
}

} // namespace

std::string LowerPath(std::string_view path) {
    std::string lower;
    lower.reserve(path.size());
    for (std::size_t pos = 0; pos < path.size();) {
        char32_t cp;
        const std::size_t len = Utf8SequenceLength(path, pos, cp);
        if (len == 0) {
            lower += path[pos];
            ++pos;
            continue;
        }
        AppendUtf8(lower, LowerChar(cp));
        pos += len;
    }
    return lower;
}

bool ContainsAtBoundary(std::string_view haystack, std::string_view needle) {
    if (needle.size() > haystack.size())
        return false;
    std::size_t at = 0;
    while (at + needle.size() <= haystack.size()) {
        if (haystack.compare(at, needle.size(), needle) == 0 &&
            IsBoundary(haystack, at + needle.size()))
            return true;
        at += CharLength(haystack, at);
    }
    return false;
}

bool PathsOverlap(std::string_view newPath, std::string_view storedPath) {
    const std::string p = LowerPath(newPath);
    const std::string e = LowerPath(storedPath);
    // Lower-casing can change a UTF-8 path's length, so the shorter of the lowered texts is
    // looked for in the longer one; for equal lengths that is equality.
    return p.size() < e.size() ? ContainsAtBoundary(e, p) : ContainsAtBoundary(p, e);
}

std::optional<std::size_t> FindOverlap(std::string_view newPath,
                                       const std::vector<std::string>& storedPaths) {
    for (std::size_t i = 0; i < storedPaths.size(); ++i)
        if (PathsOverlap(newPath, storedPaths[i]))
            return i;
    return std::nullopt;
}

std::string OverlapMessage(std::string_view storedPath) {
    std::string message(kOverlapMessagePrefix);
    message += storedPath;
    return message;
}
