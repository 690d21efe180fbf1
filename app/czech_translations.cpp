/*
 * Loads Qt's Czech catalogue from the first folder that has one and installs it for the
 * application.
 */
#include "czech_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

void installCzechTranslations(QCoreApplication &application)
{
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + u"/translations"_s};
    // Owned by the application, so that it outlives this function; installTranslator() does not
    // take ownership.
    auto *translator = new QTranslator(&application);
    for (const QString &folder : folders) {
        if (translator->load(QLocale(QLocale::Czech), u"qtbase"_s, u"_"_s, folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
