#include "command_line.h"
#include "czech_translations.h"
#include "drawing/frame_style.h"
#include "file_size_limit.h"
#include "window/form1.h"

#include <QApplication>

namespace {

// A mistake is told over the empty world.
void openFromCommandLine(Form1 &window, const CommandLine &commandLine)
{
    if (commandLine.worldFile)
        window.openWorld(*commandLine.worldFile);
    else if (commandLine.mistake != CommandLine::Mistake::None)
        window.reportFailure(commandLineMistakeText(commandLine));
}

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    installCzechTranslations(app);
    useFrameStyle(app);
    Form1 window(QCoreApplication::applicationDirPath());
    window.show();
    openFromCommandLine(window, parseCommandLine(QCoreApplication::arguments()));
    return app.exec();
}
