#include "ExcludeMatch.h"

#include <optional>

namespace {

constexpr std::size_t kNoMatch = std::string_view::npos;

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return low <= c && c <= high;
}

// Whether c is in the named byte class of the C locale; nullopt for a name that is none of
// them.
std::optional<bool> InClass(std::string_view name, unsigned char c) {
    const bool upper = InRange(c, 'A', 'Z');
    const bool lower = InRange(c, 'a', 'z');
    const bool digit = InRange(c, '0', '9');
    const bool graph = InRange(c, '!', '~');
    if (name == "alpha")
        return upper || lower;
    if (name == "upper")
        return upper;
    if (name == "lower")
        return lower;
    if (name == "digit")
        return digit;
    if (name == "alnum")
        return upper || lower || digit;
    if (name == "xdigit")
        return digit || InRange(c, 'a', 'f') || InRange(c, 'A', 'F');
    if (name == "space")
        return c == ' ' || InRange(c, '\t', '\r');
    if (name == "blank")
        return c == ' ' || c == '\t';
    if (name == "cntrl")
        return c < ' ' || c == 0x7F;
    if (name == "graph")
        return graph;
    if (name == "print")
        return graph || c == ' ';
    if (name == "punct")
        return graph && !(upper || lower || digit);
    return std::nullopt;
}

// A bracket expression read from the '[' at pattern[at].
struct Bracket {
    enum class Kind { Set, Unclosed, Invalid } kind;
    std::size_t end = 0; // just past its ']'
    bool matches = false;
};

// Where the ":]" stands when pattern[i] starts "[:", a name of small letters and ":]"; a '['
// followed by anything else is itself.
std::size_t ClassNameEnd(std::string_view pattern, std::size_t i) {
    if (pattern.substr(i, 2) != "[:")
        return kNoMatch;
    std::size_t close = i + 2;
    while (close < pattern.size() && pattern[close] >= 'a' && pattern[close] < 'z')
        ++close;
    return pattern.substr(close, 2) == ":]" ? close : kNoMatch;
}

// The rest of a set once one of its members matched: only its end is looked for.
Bracket SkipRest(std::string_view pattern, std::size_t i, bool negated) {
    while (i < pattern.size()) {
        if (pattern[i] == ']')
            return {Bracket::Kind::Set, i + 1, !negated};
        const std::size_t close = ClassNameEnd(pattern, i);
        i = close != kNoMatch ? close + 2 : i + (pattern[i] == '\\' ? 2 : 1);
    }
    return {Bracket::Kind::Unclosed};
}

Bracket ReadBracket(std::string_view pattern, std::size_t at, unsigned char c) {
    std::size_t i = at + 1;
    const bool negated = i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^');
    if (negated)
        ++i;
    // A ']' right after the '[' (and its '!' or '^') is a member, not the end.
    for (bool first = true;; first = false) {
        if (i >= pattern.size())
            return {Bracket::Kind::Unclosed};
        if (pattern[i] == ']' && !first)
            return {Bracket::Kind::Set, i + 1, negated};
        bool in = false;
        if (const std::size_t close = ClassNameEnd(pattern, i); close != kNoMatch) {
            const std::optional<bool> inClass = InClass(pattern.substr(i + 2, close - i - 2), c);
            if (!inClass)
                return {Bracket::Kind::Invalid};
            in = *inClass;
            i = close + 2;
        } else {
            // One byte, or a range of bytes when a '-' not before the closing ']' follows.
            if (pattern[i] == '\\' && ++i >= pattern.size())
                return {Bracket::Kind::Unclosed};
            const unsigned char low = static_cast<unsigned char>(pattern[i++]);
            unsigned char high = low;
            // A range cut off by the end of the pattern makes no set.
            if (i + 1 == pattern.size() && pattern[i] == '-')
                return {Bracket::Kind::Invalid};
            if (i + 1 < pattern.size() && pattern[i] == '-' && pattern[i + 1] != ']') {
                ++i;
                if (pattern[i] == '\\' && ++i >= pattern.size())
                    return {Bracket::Kind::Unclosed};
                high = static_cast<unsigned char>(pattern[i++]);
            }
            in = InRange(c, low, high);
        }
        // Members after the first that matched are not looked at: an unknown class name there
        // spoils nothing.
        if (in)
            return SkipRest(pattern, i, negated);
    }
}

// Where the pattern goes on after its element at pattern[at] (not a '*') matched the byte c,
// or kNoMatch.
std::size_t MatchElement(std::string_view pattern, std::size_t at, unsigned char c) {
    switch (pattern[at]) {
    case '?':
        return at + 1;
    case '\\':
        return at + 1 < pattern.size() && static_cast<unsigned char>(pattern[at + 1]) == c
                   ? at + 2
                   : kNoMatch;
    case '[': {
        const Bracket bracket = ReadBracket(pattern, at, c);
        if (bracket.kind == Bracket::Kind::Set)
            return bracket.matches ? bracket.end : kNoMatch;
        if (bracket.kind == Bracket::Kind::Invalid)
            return kNoMatch;
        return c == '[' ? at + 1 : kNoMatch;
    }
    default:
        return static_cast<unsigned char>(pattern[at]) == c ? at + 1 : kNoMatch;
    }
}

} // namespace

// Every element but '*' matches exactly one byte, so on a mismatch it is enough to let the
// last '*' seen take one byte more and go on from there: time is at most the product of the
// two lengths, never exponential in the number of stars.
bool GlobMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = kNoMatch;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        const std::size_t next = p < pattern.size()
                                     ? MatchElement(pattern, p, static_cast<unsigned char>(name[n]))
                                     : kNoMatch;
        if (next != kNoMatch) {
            p = next;
            ++n;
        } else if (starP != kNoMatch) {
            p = starP;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool MatchesAnyPattern(const std::vector<std::string>& patterns, std::string_view name) {
    for (const std::string& pattern : patterns)
        if (GlobMatches(pattern, name))
            return true;
    return false;
}
