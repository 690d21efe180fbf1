/*
 * Turns the arguments into a CommandLine and words the Czech texts that answer one. The overload
 * for main's arguments decodes them and hands them to the list one, which returns at the first
 * outcome that applies: a mistake, the usage, the version, or else the files. The text functions
 * work from the outcome alone, without the parser.
 */
#include "command_line.h"

#include "orvanta_version.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// The name a user types to start the program, as the usage shows it.
QString programName()
{
#ifdef Q_OS_WIN
    return u"orvanta.exe"_s;
#else
    return u"orvanta"_s;
#endif
}

// Qt's parser reports an unknown option by its name alone.
QString withDashes(const QString &optionName)
{
    // A one-letter name takes one dash, a longer one two: l becomes -l, louka becomes --louka.
    return (optionName.size() == 1 ? u"-"_s : u"--"_s) + optionName;
}

CommandLine mistakeOf(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    // Neither option takes a value, so a failed parse without unknown names can only mean that one
    // was given.
    if (unknown.isEmpty())
        return {.mistake = CommandLine::Mistake::Value};
    return {.mistake = CommandLine::Mistake::Option, .argument = withDashes(unknown.front())};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    // Our own options, not Qt's built-in ones, whose texts are English.
    const QCommandLineOption usage(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    QCommandLineParser parser;
    parser.addOptions({usage, version});
    // parse() leaves a mistake to the caller, where process() would print Qt's own message and end
    // the program.
    if (!parser.parse(arguments))
        return mistakeOf(parser);
    if (parser.isSet(usage))
        return {.request = CommandLine::Request::Usage};
    if (parser.isSet(version))
        return {.request = CommandLine::Request::Version};
    return {.worldFiles = parser.positionalArguments()};
}

CommandLine parseCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    // The program's name goes along as element 0, which the parser skips.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parseCommandLine(arguments);
}

QString commandLineMistakeText(const CommandLine &commandLine)
{
    const QString shown = u" Zobrazuje se prázdný svět."_s;
    switch (commandLine.mistake) {
    case CommandLine::Mistake::None:
        return {};
    case CommandLine::Mistake::Option:
        // The two-argument arg() fills all places in one pass, so a %2 typed within the option is
        // shown as typed.
        return u"Program nezná volbu „%1“. Jméno souboru, které začíná „-“, se píše za „--“: "
               u"%2 -- SOUBOR. Nápovědu vypíše %2 --help."_s.arg(commandLine.argument,
                                                                 programName()) +
               shown;
    case CommandLine::Mistake::Value:
        return u"Volby programu nemají hodnotu. Nápovědu vypíše %1 --help."_s.arg(programName()) +
               shown;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString commandLineReplyText(const CommandLine &commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::Edit:
        return {};
    case CommandLine::Request::Usage:
        return u"Použití: %1 [VOLBA] [--] [SOUBOR…]\n"
               u"Orvanta, editor map herního světa, otevře každý zadaný soubor světa ve "
               u"vlastním okně.\n"
               u"\n"
               u"Volby:\n"
               u"  -h, --help     vypíše tuto nápovědu a skončí\n"
               u"  -v, --version  vypíše verzi programu a skončí\n"
               u"  --             vše, co následuje, jsou soubory, i jméno začínající „-“\n"_s.arg(
                   programName());
    case CommandLine::Request::Version:
        // Adjacent literals join at compile time, so ORVANTA_VERSION must be a string literal.
        return u"Orvanta " ORVANTA_VERSION "\n"_s;
    }
    return {};
}

QString editorNotStartedText(const QString &file)
{
    // The file stands on a line of its own, as in every message that names one.
    return u"Svět nebyl otevřen v novém okně ze souboru\n„%1“:\nprogram se nespustil."_s.arg(file);
}
