#pragma once

#include <QString>
#include <QStringList>

// What the program is started with: "orvanta [VOLBA] [--] [SOUBOR…]": the world files to
// open, or a request for the usage or the version. Qt's own options (-platform and the
// like) are taken by QApplication before.
struct CommandLine
{
    enum class Request
    {
        Edit, // the window, with worldFiles
        Usage,
        Version,
    };
    enum class Mistake
    {
        None,
        Option, // argument: the first unknown option, with its dashes
        Value,  // an option that takes no value was given one ("--help=x")
    };

    Request request = Request::Edit;
    QStringList worldFiles = {}; // none with a mistake: the empty world
    Mistake mistake = Mistake::None;
    QString argument = {};

    friend bool operator==(const CommandLine &, const CommandLine &) = default;
};

// Reads the arguments after the program's own name (arguments[0]). Every argument after
// "--" is a file, so that a name beginning with "-" can be given; before it, short
// options may stand together ("-hv"; "-louka.xml" is the unknown "-l"), a mistake
// outweighs any request, and the usage the version.
[[nodiscard]] CommandLine parseCommandLine(const QStringList &arguments);
// The same of main's arguments, before QApplication has taken Qt's own from them.
[[nodiscard]] CommandLine parseCommandLine(int argc, char *argv[]);

// What the user is told of a mistake, in Czech; empty without one.
[[nodiscard]] QString commandLineMistakeText(const CommandLine &commandLine);

// The usage or the version that the request asks for, in Czech; empty for the window.
[[nodiscard]] QString commandLineReplyText(const CommandLine &commandLine);

// What the user is told when a further world's own editor could not be started.
[[nodiscard]] QString editorNotStartedText(const QString &file);
