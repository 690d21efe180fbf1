#include "command_line.h"
#include "czech_translations.h"
#include "drawing/frame_style.h"
#include "file_size_limit.h"
#include "further_worlds.h"
#include "recovery_folder.h"
#include "reply.h"
#include "window/form1.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The first world opens in this window, unless its unsaved changes were restored in its
// place, each further one in an editor of its own; a mistake is told over the empty world.
void openFromCommandLine(Form1 &window, const CommandLine &commandLine, bool restored)
{
    if (commandLine.mistake != CommandLine::Mistake::None)
        window.reportFailure(commandLineMistakeText(commandLine));
    if (commandLine.worldFiles.isEmpty())
        return;
    const QString program = QCoreApplication::applicationFilePath();
    for (const QString &file : startEditorsFor(program, commandLine.worldFiles.mid(1)))
        window.reportFailure(editorNotStartedText(file), file);
    if (!restored)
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
    // The user's data folder is named after it, however the program file is named.
    QCoreApplication::setApplicationName(u"orvanta"_s);
    Form1 window(QCoreApplication::applicationDirPath());
    const bool restored = window.offerRecovery(recoveryFolder(), commandLine.worldFiles.value(0));
    window.show();
    openFromCommandLine(window, commandLine, restored);
    return app.exec();
}
