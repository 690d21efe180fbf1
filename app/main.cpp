#include "czech_translations.h"
#include "drawing/frame_style.h"
#include "file_size_limit.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    installCzechTranslations(app);
    useFrameStyle(app);
    Form1 window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
