#include "command_line.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CommandLine parseCommandLine(const QStringList &arguments)
{
    const QStringList given = arguments.mid(1);
    const auto option =
        std::ranges::find_if(given, [](const QString &a) { return a.startsWith(u'-'); });
    if (option != given.end())
        return {.mistake = CommandLine::Mistake::Option, .argument = *option};
    if (given.size() > 1)
        return {.mistake = CommandLine::Mistake::SecondFile, .argument = given[1]};
    if (given.size() == 1)
        return {.worldFile = given.front()};
    return {};
}

QString commandLineMistakeText(const CommandLine &commandLine)
{
    switch (commandLine.mistake) {
    case CommandLine::Mistake::None:
        return {};
    case CommandLine::Mistake::Option:
        return u"Program nezná volbu „%1“. Spouští se bez voleb, nanejvýš se jménem souboru "
               u"světa: orvanta SOUBOR. Zobrazuje se prázdný svět."_s.arg(commandLine.argument);
    case CommandLine::Mistake::SecondFile:
        return u"Program otevře jen jeden svět, dostal však i druhý soubor „%1“. Spouští se "
               u"nanejvýš s jedním souborem: orvanta SOUBOR. Zobrazuje se prázdný svět."_s.arg(
                   commandLine.argument);
    }
    return {};
}
