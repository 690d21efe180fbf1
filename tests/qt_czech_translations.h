#pragma once

// Whether Qt's own Czech translations are installed: the standard buttons and dialogs
// read in Czech only with them (Debian: qt6-translations-l10n).

#include <QFileInfo>
#include <QLibraryInfo>

inline bool qtCzechTranslationsInstalled()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_cs.qm"));
}
