// The arguments as getopt_long reads them: the usual spellings, values after "=" or as the
// next argument, abbreviations, "--", and the messages for what is refused.
#include "CliOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Feeds argument lists straight to ParseCliOptions, with no process started, and checks the
// options that come back. One table compares the exact error text or, where the error is empty,
// the parsed values; a second asks only whether the arguments are accepted. The plain tests cover
// what the tables leave out: a second parse in the same process, and the flags that have no
// column. The constant is the upper size limit expected when no --max-size is given.
constexpr std::int64_t kNoMaximum = std::numeric_limits<std::int64_t>::max();

// Rows fill these fields by position, and the defaults let a row stop after the last value it
// cares about. A new field therefore belongs at the end, with a default, or the rows below shift.
// A row for refused arguments ends after its error text.
struct ArgumentCase {
    const char* name;
    std::vector<std::string> args;
    std::string error; // empty: understood, with the values below
    RecordFormat format = RecordFormat::Text;
    std::vector<std::string> paths = {};
    std::vector<std::string> excludes = {};
    std::int64_t minSize = 0;
    std::int64_t maxSize = kNoMaximum;
};

// The instantiated tests are registered under "Table/Arguments". That is why the plain
// TEST(Arguments, ...) further down can share the name without clashing over the fixture.
class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreReadAsGetoptLongReadsThem) {
    const ArgumentCase& c = GetParam();
    const CCliOptions o = ParseCliOptions(c.args);
    EXPECT_EQ(o.error, c.error);
    // For a refused row the remaining fields hold only defaults, so they are not compared.
    // MinimumAboveMaximum, for instance, says nothing of the sizes it passes.
    if (!c.error.empty())
        return;
    EXPECT_EQ(o.format, c.format);
    // Whole vectors are compared, so paths and patterns must come back in the order given, with
    // none lost or added.
    EXPECT_EQ(o.paths, c.paths);
    EXPECT_EQ(o.filters.excludePatterns, c.excludes);
    EXPECT_EQ(o.filters.minSize, c.minSize);
    EXPECT_EQ(o.filters.maxSize, c.maxSize);
}

using F = RecordFormat;

// The sizes sit on the edges: 1k is 1024 and 2M is 2 << 20, or 2097152; 4096 against 4k is equal
// and accepted, while a minimum of 1025 against 1k is one byte too many. An abbreviation works
// while it fits one option, as --form does; --m fits two and is refused with both named.
// ClusteredShort needs no path because its h asks for help. The lambda at the end turns each name
// into a test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Arguments,
    ::testing::Values(
        ArgumentCase{"FormatAfterEquals", {"--format=csv", "a"}, "", F::Csv, {"a"}},
        ArgumentCase{"FormatAsNextArgument", {"--format", "json", "a"}, "", F::Json, {"a"}},
        ArgumentCase{"Abbreviated", {"--form", "tsv", "--incl", "a"}, "", F::Tsv, {"a"}},
        ArgumentCase{"NullShort", {"-0", "a"}, "", F::Null, {"a"}},
        ArgumentCase{"NullLong", {"a", "--null"}, "", F::Null, {"a"}},
        ArgumentCase{"LastFormatWins", {"-0", "--format=text", "a"}, "", F::Text, {"a"}},
        ArgumentCase{"ClusteredShort", {"-0h"}, "", F::Null},
        ArgumentCase{"PathsInOrderAroundOptions",
                     {"b", "--fast", "a", "--", "-c", "--fast"},
                     "",
                     F::Text,
                     {"b", "a", "-c", "--fast"}},
        ArgumentCase{"LoneDashIsAPath", {"-"}, "", F::Text, {"-"}},
        ArgumentCase{
            "ValueMayBeginWithDash", {"--exclude", "-x*", "a"}, "", F::Text, {"a"}, {"-x*"}},
        ArgumentCase{"ExcludeRepeated",
                     {"--exclude=*.o", "--exclude", ".git", "a"},
                     "",
                     F::Text,
                     {"a"},
                     {"*.o", ".git"}},
        ArgumentCase{"Sizes",
                     {"--min-size=1k", "--max-size", "2M", "a"},
                     "",
                     F::Text,
                     {"a"},
                     {},
                     1024,
                     2 << 20},
        ArgumentCase{"EqualSizes",
                     {"--min-size=4096", "--max-size=4k", "a"},
                     "",
                     F::Text,
                     {"a"},
                     {},
                     4096,
                     4096},
        ArgumentCase{"UnknownLong", {"--quick", "a"}, "unknown option '--quick'"},
        ArgumentCase{"UnknownLongWithValue", {"--quick=3", "a"}, "unknown option '--quick'"},
        ArgumentCase{"UnknownShort", {"-y", "a"}, "unknown option '-y'"},
        ArgumentCase{"UnknownShortInCluster", {"--fast", "-0y", "a"}, "unknown option '-y'"},
        ArgumentCase{"SingleDashLong", {"-fast", "a"}, "unknown option '-f'"},
        ArgumentCase{
            "Ambiguous", {"--m=1", "a"}, "option '--m' is ambiguous (--min-size, --max-size)"},
        ArgumentCase{"MissingValue", {"a", "--min-size"}, "option '--min-size' needs a value"},
        ArgumentCase{"ValueForAFlag", {"--fast=yes", "a"}, "option '--fast' takes no value"},
        ArgumentCase{"ValueForNull", {"--null=1", "a"}, "option '--null' takes no value"},
        ArgumentCase{"UnknownFormat",
                     {"--format=xml", "a"},
                     "unknown format 'xml' (text, tsv, csv, json or null)"},
        ArgumentCase{
            "EmptyFormat", {"--format=", "a"}, "unknown format '' (text, tsv, csv, json or null)"},
        ArgumentCase{"BadSize",
                     {"--max-size=10KB", "a"},
                     "invalid size '10KB' for --max-size (a whole number of bytes, or one "
                     "followed by K, M, G or T)"},
        ArgumentCase{"NegativeSize",
                     {"--min-size=-1", "a"},
                     "invalid size '-1' for --min-size (a whole number of bytes, or one "
                     "followed by K, M, G or T)"},
        ArgumentCase{"MinimumAboveMaximum",
                     {"--max-size=1k", "--min-size=1025", "a"},
                     "--min-size is above --max-size"},
        ArgumentCase{
            "EmptyPattern", {"--exclude=", "a"}, "--exclude='': an empty pattern matches no name"},
        ArgumentCase{"PatternWithSlash",
                     {"--exclude=build/", "a"},
                     "--exclude='build/': a pattern matches one name, so it cannot hold '/'"},
        ArgumentCase{"OnlyOptions", {"--fast", "--"}, "no PATH given"},
        // What the user typed comes back as the text format writes paths.
        ArgumentCase{"SizeWithControlBytes",
                     {"--min-size=\x1b[31m", "a"},
                     "invalid size '\\x1b[31m' for --min-size (a whole number of bytes, or one "
                     "followed by K, M, G or T)"},
        ArgumentCase{"PatternWithANewline",
                     {"--exclude=a\nb/", "a"},
                     "--exclude='a\\nb/': a pattern matches one name, so it cannot hold '/'"},
        ArgumentCase{"FormatNotUtf8",
                     {"--format=x\xff\\", "a"},
                     "unknown format 'x\\xff\\\\' (text, tsv, csv, json or null)"},
        ArgumentCase{"UnknownLongWithAnEscape", {"--\x1b[2J", "a"}, "unknown option '--\\x1b[2J'"},
        ArgumentCase{"UnknownShortControlByte", {"-\x07", "a"}, "unknown option '-\\x07'"}),
    [](const auto& info) { return std::string(info.param.name); });

// getopt_long keeps its place in globals: a second parse starts afresh.
TEST(Arguments, ParseAgainFromTheStart) {
    // This call ends on an error after part of its arguments has been read, so a position left
    // over from it could make the next call skip some of its own.
    EXPECT_EQ(ParseCliOptions({"--fast", "-y"}).error, "unknown option '-y'");
    // The path stands before the flag, so this parse has to get past an argument that is no option
    // before it finds --fast.
    const CCliOptions o = ParseCliOptions({"a", "--fast"});
    EXPECT_EQ(o.error, "");
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.paths, std::vector<std::string>{"a"});
}

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

class Parsing : public ::testing::TestWithParam<ParseCase> {};

// Only the presence of an error is checked here. The wording is left to the Arguments table, so a
// changed message does not fail these rows.
TEST_P(Parsing, AcceptsOnlyTheDocumentedArguments) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseCliOptions(c.args).error.empty(), c.ok);
}

// HelpAlone and VersionAlone pass without a path, whereas --fast alone and an empty list are
// refused. In DashPathAfterEnd the "--" is what makes -odd a path; without it the argument would
// be read as a cluster of short options.
INSTANTIATE_TEST_SUITE_P(
    Table, Parsing,
    ::testing::Values(ParseCase{"OnePath", {"/a"}, true},
                      ParseCase{
                          "AllOptions", {"--fast", "--include-empty", "--format=json", "/a"}, true},
                      ParseCase{"OptionsAfterPaths", {"/a", "--fast"}, true},
                      ParseCase{"DashPathAfterEnd", {"--", "-odd"}, true},
                      ParseCase{"HelpAlone", {"--help"}, true},
                      ParseCase{"VersionAlone", {"--version"}, true},
                      ParseCase{"NoPath", {"--fast"}, false}, ParseCase{"Nothing", {}, false},
                      ParseCase{"UnknownOption", {"--slow", "/a"}, false},
                      ParseCase{"UnknownFormat", {"--format=xml", "/a"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The last argument looks like a long option but follows "--", so it must arrive as a path, dashes
// included, while the "--" itself is dropped. includeEmpty was not asked for and has to stay off.
TEST(Parsing, ReadsTheOptionsAndKeepsPathsInOrder) {
    const CCliOptions o = ParseCliOptions({"b", "--fast", "--format=tsv", "--", "--a"});
    EXPECT_TRUE(o.fast);
    EXPECT_FALSE(o.includeEmpty);
    EXPECT_EQ(o.format, RecordFormat::Tsv);
    EXPECT_EQ(o.paths, (std::vector<std::string>{"b", "--a"}));
}

// The cluster -qx and the two long spellings must set the same two flags.
TEST(Parsing, QuietAndOneFileSystemShortAndLong) {
    for (const auto& args : {std::vector<std::string>{"-qx", "a"},
                             std::vector<std::string>{"--quiet", "--one-file-system", "a"}}) {
        const CCliOptions o = ParseCliOptions(args);
        EXPECT_EQ(o.error, "");
        EXPECT_TRUE(o.quiet);
        EXPECT_TRUE(o.filters.oneFileSystem);
    }
    // Without the options both flags are off, which shows that the loop above saw them set by its
    // arguments and not by default.
    const CCliOptions plain = ParseCliOptions({"a"});
    EXPECT_FALSE(plain.quiet);
    EXPECT_FALSE(plain.filters.oneFileSystem);
    EXPECT_EQ(ParseCliOptions({"--quiet=1", "a"}).error, "option '--quiet' takes no value");
}

} // namespace
