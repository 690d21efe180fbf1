/*
 * Joins the path onto Qt's local data location; nothing is created on disk.
 */
#include "recovery_folder.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString recoveryFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(u"recovery"_s);
}
