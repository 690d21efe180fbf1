#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program is started with: "orvanta [FILE]", the world file to open, if any.
// Qt's own options (-platform and the like) are taken by QApplication before.
struct CommandLine
{
    enum class Mistake
    {
        None,
        Option,     // argument: the first argument that begins with "-"
        SecondFile, // argument: the second file named
    };

    std::optional<QString> worldFile = std::nullopt; // none with a mistake: the empty world
    Mistake mistake = Mistake::None;
    QString argument = {};

    friend bool operator==(const CommandLine &, const CommandLine &) = default;
};

// Reads the arguments after the program's own name (arguments[0]). An option is a
// mistake wherever it stands, so that a file name is never taken for one.
[[nodiscard]] CommandLine parseCommandLine(const QStringList &arguments);

// What the user is told of a mistake, in Czech; empty without one.
[[nodiscard]] QString commandLineMistakeText(const CommandLine &commandLine);
