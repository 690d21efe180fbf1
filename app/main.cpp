#include "command_line.h"
#include "czech_translations.h"
#include "drawing/frame_style.h"
#include "file_size_limit.h"
#include "further_worlds.h"
#include "reply.h"
#include "window/form1.h"

#include <QApplication>

namespace {

// The first world opens in this window, each further one in an editor of its own; a
// mistake is told over the empty world.
void openFromCommandLine(Form1 &window, const CommandLine &commandLine)
{
    if (commandLine.mistake != CommandLine::Mistake::None)
        window.reportFailure(commandLineMistakeText(commandLine));
    if (commandLine.worldFiles.isEmpty())
        return;
    const QString program = QCoreApplication::applicationFilePath();
    for (const QString &file : startEditorsFor(program, commandLine.worldFiles.mid(1)))
        window.reportFailure(editorNotStartedText(file), file);
    window.openWorld(commandLine.worldFiles.front());
}

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeLimitSignal();
    // Read before the window system is reached, the usage and the version need no display.
    if (replied(parseCommandLine(argc, argv)))
        return 0;
    QApplication app(argc, argv);
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    // Qt's own options, which QApplication takes, hid a request from the first reading.
    if (replied(commandLine))
        return 0;
    installCzechTranslations(app);
    useFrameStyle(app);
    Form1 window(QCoreApplication::applicationDirPath());
    window.show();
    openFromCommandLine(window, commandLine);
    return app.exec();
}
