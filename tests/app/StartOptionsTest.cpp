// The window's command line: the folders to add at start, --help and --version.
#include "StartOptions.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CStartOptions::Action;

// Builds an argv as main would get it, with the program name first and a null pointer last that
// argc does not count. The pointers lead into args' own strings, so they are taken only after the
// insert, which may move the strings.
CStartOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "corvena");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return ParseStartOptions(int(args.size()), argv.data());
}

// One row of the table. The name becomes part of the test's name, so GoogleTest needs it unique
// and made of letters, digits or underscores.
struct StartCase {
    const char* name;
    std::vector<std::string> args;
    Action action;
    std::vector<std::string> folders;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartOptionsTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartOptionsTest, ReadsTheArguments) {
    const StartCase& c = GetParam();
    const CStartOptions options = Parse(c.args);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.folders, c.folders);
}

// Help, version and bad arguments are expected with no folders, even when a folder was given
// beside them, as in Help and UnknownOption.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartOptionsTest,
    ::testing::Values(StartCase{"None", {}, Action::Run, {}},
                      StartCase{"Folders", {"/a", "b/c"}, Action::Run, {"/a", "b/c"}},
                      // Bytes that are not UTF-8 come through as they are.
                      StartCase{"NotUtf8", {"/tmp/caf\xe9"}, Action::Run, {"/tmp/caf\xe9"}},
                      StartCase{"DashIsAFolder", {"-"}, Action::Run, {"-"}},
                      StartCase{
                          "AfterDoubleDash", {"--", "--help", "-x"}, Action::Run, {"--help", "-x"}},
                      StartCase{"Help", {"/a", "--help"}, Action::Help, {}},
                      StartCase{"ShortHelp", {"-h"}, Action::Help, {}},
                      StartCase{"Version", {"--version"}, Action::Version, {}},
                      StartCase{"UnknownOption", {"--frobnicate", "/a"}, Action::BadArguments, {}},
                      StartCase{"QtsOwnOption", {"-platform", "xcb"}, Action::BadArguments, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartOptions, AnUnknownOptionIsNamed) {
    EXPECT_EQ(Parse({"--frobnicate"}).text,
              "corvena: Unknown option 'frobnicate'.\nTry 'corvena --help'.\n");
}

// Run as a user runs it, with no display at all: help and the version print and the program
// ends, without a window.
struct PrintCase {
    const char* name;
    const char* argument;
    const char* expected; // a line of the output
    int status;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class StartPrints : public ::testing::TestWithParam<PrintCase> {};

TEST_P(StartPrints, WithoutADisplay) {
    const PrintCase& c = GetParam();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With one of these left set, a run that opens a display could succeed on a desktop and the
    // test would not notice.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVENA), {QString::fromLatin1(c.argument)});
    // Also false when the program could not be started. The assertion stops here, as the exit code
    // below means something only once the process has ended.
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.status);
    // Help and version are expected on standard output, the hint after a bad argument on standard
    // error.
    const QString output = QString::fromUtf8(c.status == 0 ? process.readAllStandardOutput()
                                                           : process.readAllStandardError());
    // Compares whole lines, so the indentation and column spacing of the help line count too.
    EXPECT_TRUE(output.split(QLatin1Char('\n')).contains(QString::fromUtf8(c.expected)))
        << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartPrints,
    ::testing::Values(PrintCase{"Help", "--help", "  -h, --help     Print this help and exit.", 0},
                      PrintCase{"Version", "--version", "corvena " TWINLOOK_VERSION, 0},
                      PrintCase{"Bad", "--nope", "Try 'corvena --help'.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
