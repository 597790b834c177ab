/*
 * Pins down how a path is escaped for line output and for JSON, and which argument lists the
 * command line accepts. Each half is a table: a case struct, a fixture parameterized with it, and
 * named cases that GoogleTest runs one by one. The parsing table only asks whether an error came
 * back, so a separate plain test looks at the parsed values themselves.
 */
#include "RecordWriter.h"
#include "CliOptions.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char* name;
    std::string path;
    std::string line;
    // The expected text includes the surrounding quotes, since JsonString returns a complete JSON
    // string.
    std::string json;
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, KeepsEveryByteOnOneLine) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapeForLine(c.path), c.line);
    EXPECT_EQ(JsonString(c.path), c.json);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Escaping,
    ::testing::Values(EscapeCase{"Plain", "/a/b c", "/a/b c", "\"/a/b c\""},
                      EscapeCase{"Utf8", "/ä/€", "/ä/€", "\"/ä/€\""},
                      EscapeCase{"Tab", "a\tb", "a\\tb", "\"a\\tb\""},
                      EscapeCase{"Newline", "a\nb\r", "a\\nb\\r", "\"a\\nb\\r\""},
                      EscapeCase{"Backslash", "a\\b", "a\\\\b", "\"a\\\\b\""},
                      EscapeCase{"Quote", "a\"b", "a\"b", "\"a\\\"b\""},
                      EscapeCase{"Control", "a\x01\x7f", "a\\x01\\x7f", "\"a\\u0001\x7f\""},
                      EscapeCase{"NotUtf8", "a\xff\xc3", "a\\xff\\xc3", "\"a\\udcff\\udcc3\""},
                      EscapeCase{"TruncatedSequence", "\xe2\x82", "\\xe2\\x82",
                                 "\"\\udce2\\udc82\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

class Parsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, AcceptsOnlyTheDocumentedArguments) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseCliOptions(c.args).error.empty(), c.ok);
}

// Help and version are accepted without a path, while other options alone are refused. After "--"
// a leading dash no longer marks an option.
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

// Sharing the name Parsing with the fixture is no clash, as the table's cases run under
// Table/Parsing.
TEST(Parsing, ReadsTheOptionsAndKeepsPathsInOrder) {
    const CCliOptions o = ParseCliOptions({"b", "--fast", "--format=tsv", "--", "--a"});
    EXPECT_TRUE(o.fast);
    EXPECT_FALSE(o.includeEmpty);
    EXPECT_EQ(o.format, RecordFormat::Tsv);
    EXPECT_EQ(o.paths, (std::vector<std::string>{"b", "--a"}));
}

} // namespace
