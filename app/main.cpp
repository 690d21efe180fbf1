#include "czech_translations.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installCzechTranslations(app);
    Form1 window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
