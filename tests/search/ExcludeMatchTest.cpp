#include "ExcludeMatch.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fnmatch.h>
#include <random>
#include <string>

namespace {

struct GlobCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(ExcludeMatchTest, ShellGlobsByteByByte) {
    const GlobCase cases[] = {
        {"*.tmp", "a.tmp", true},
        {"*.tmp", "a.tmp.x", false},
        {"*.tmp", ".tmp", true},
        {"*", ".hidden", true},
        {".*", ".hidden", true},
        {"?hidden", ".hidden", true},
        {"*.TMP", "a.tmp", false},
        {"node_modules", "node_modules", true},
        {"node_modules", "node_modules2", false},
        {"", "", true},
        {"a", "", false},
        {"*", "", true},
        {"**a**", "bab", true},
        {"*a*b*c", "xaybzc", true},
        {"*a*b*c", "xaybzcx", false},
        {"a*b*a*b", "abababab", true},
        // '?' is one byte, even of a character of several bytes.
        {"caf?", "caf\xC3\xA9", false},
        {"caf??", "caf\xC3\xA9", true},
        {"caf\xC3?", "caf\xC3\xA9", true},
        {"\xFF*", "\xFF\xFE", true},
        // Sets, ranges by byte value, negation both ways.
        {"[abc]x", "bx", true},
        {"[abc]x", "dx", false},
        {"[a-c]", "b", true},
        {"[c-a]", "b", false},
        {"[!a-c]", "d", true},
        {"[!a-c]", "b", false},
        {"[^a-c]", "d", true},
        {"[\xE0-\xEF]", "\xE9", true},
        {"[!a]", "\xE9", true},
        {"[]a]", "]", true},
        {"[!]a]", "]", false},
        {"[!]a]", "b", true},
        {"[a-]", "-", true},
        {"[--0]", ".", true},
        {"[a-c-e]", "d", false},
        {"[a-c-e]", "-", true},
        {"[.]", ".", true},
        {"[*]", "x", false},
        {"[?]", "?", true},
        // Classes over ASCII only.
        {"[[:digit:]]*", "7up", true},
        {"[[:alpha:]]", "\xE9", false},
        {"[[:alpha:][:digit:]]", "5", true},
        {"[[:alpha:]-z]", "-", true},
        {"[[:upper:]]", "a", false},
        {"[[:punct:]]", "_", true},
        {"[[:space:]]", "\t", true},
        {"[[:xdigit:]]", "F", true},
        {"[[:ALPHA:]]", "a", false},
        {"[[:nothing:]]", "n", false},
        {"*[[:nothing:]]", "n", false},
        {"[[:]", ":", true},
        {"[a[:nothing:]]", "a", true},
        {"[b[:nothing:]]", "a", false},
        // Escapes, and brackets that do not close.
        {"\\*", "*", true},
        {"\\*", "a", false},
        {"[\\]]", "]", true},
        {"[a-\\]]", "b", false},
        {"a\\", "a\\", false},
        {"\\", "\\", false},
        {"[ab", "[ab", true},
        {"[ab", "a", false},
        {"[!", "[!", true},
        {"[]", "[]", true},
        {"[\\", "[\\", false},
    };
    for (const GlobCase& c : cases)
        EXPECT_EQ(GlobMatches(c.pattern, c.name), c.matches)
            << "'" << c.pattern << "' on '" << c.name << "'";
}

// The rules are those fnmatch(3) with no flags follows in the C locale, the locale the tests
// run in: random patterns of the bytes that mean something in a glob, on random names.
TEST(ExcludeMatchTest, AgreesWithFnmatchInTheCLocale) {
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    // Bytes of every kind, then the bytes of sets and classes more often.
    const std::string patternBytes[] = {"ab*?[]!^-\\:\xE9\xFF", "[]:!^-\\alphdigtsuoz"};
    const std::string nameBytes = "ab.-]![\\^*?:ap5\xE9\xFF";
    std::mt19937 random(20261222);
    for (const std::string& bytes : patternBytes)
        for (int i = 0; i < 100000; ++i) {
            std::string pattern, name;
            for (unsigned n = random() % 10; n > 0; --n)
                pattern += bytes[random() % bytes.size()];
            for (unsigned n = random() % 6; n > 0; --n)
                name += nameBytes[random() % nameBytes.size()];
            ASSERT_EQ(GlobMatches(pattern, name), ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
                << "'" << pattern << "' on '" << name << "'";
        }
}

// The window runs in the user's locale; what a pattern matches does not change with it.
TEST(ExcludeMatchTest, TheLocaleDoesNotChangeWhatMatches) {
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale here";
    EXPECT_FALSE(GlobMatches("caf?", "caf\xC3\xA9"));
    EXPECT_TRUE(GlobMatches("caf??", "caf\xC3\xA9"));
    EXPECT_TRUE(GlobMatches("[!x]*", "\xFF"));
    EXPECT_FALSE(GlobMatches("[[:alpha:]]", "\xC3\xA9"));
    std::setlocale(LC_ALL, "C");
}

TEST(ExcludeMatchTest, AnyOfSeveralPatterns) {
    const std::vector<std::string> patterns{"*.o", ".git", "build?"};
    EXPECT_TRUE(MatchesAnyPattern(patterns, "main.o"));
    EXPECT_TRUE(MatchesAnyPattern(patterns, ".git"));
    EXPECT_TRUE(MatchesAnyPattern(patterns, "build2"));
    EXPECT_FALSE(MatchesAnyPattern(patterns, "build"));
    EXPECT_FALSE(MatchesAnyPattern({}, "anything"));
}

} // namespace
