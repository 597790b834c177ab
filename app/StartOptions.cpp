#include "StartOptions.h"

#include "ControlText.h"
#include "Strings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

// The folders are taken from argv itself, not from the parser's text: a name that is not
// UTF-8 must reach the search as the bytes it is. The parser has accepted the arguments, and
// no option takes a value, so every argument not an option is a folder.
std::vector<std::string> Folders(int argc, char** argv) {
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!optionsEnded && std::strcmp(argument, "--") == 0)
            optionsEnded = true;
        else if (optionsEnded || argument[0] != '-' || argument[1] == '\0')
            folders.emplace_back(argument);
    }
    return folders;
}

} // namespace

CStartOptions ParseStartOptions(int argc, char** argv) {
    using ControlText::FromTemplate;
    QCommandLineParser parser;
    parser.setApplicationDescription(FromTemplate(res::kStartDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  FromTemplate(res::kStartHelpOption));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     FromTemplate(res::kStartVersionOption));
    parser.addOption(version);
    parser.addPositionalArgument(FromTemplate(res::kStartFolderName),
                                 FromTemplate(res::kStartFolderText),
                                 FromTemplate(res::kStartFolderSyntax));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CStartOptions options;
    if (!parser.parse(arguments)) {
        options.action = CStartOptions::Action::BadArguments;
        options.text = (QStringLiteral("corvena: ") + parser.errorText() + QLatin1Char('\n') +
                        FromTemplate(res::kStartTryHelp) + QLatin1Char('\n'))
                           .toStdString();
    } else if (parser.isSet(help)) {
        options.action = CStartOptions::Action::Help;
        options.text = parser.helpText().toStdString();
    } else if (parser.isSet(version)) {
        options.action = CStartOptions::Action::Version;
        options.text = (QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                           .toStdString();
    } else {
        options.folders = Folders(argc, argv);
    }
    return options;
}
