/*
 * Starts a detached process for each file, which outlives this one, and collects the failures in
 * order.
 */
#include "further_worlds.h"

#include <QProcess>

using namespace Qt::StringLiterals;

QStringList startEditorsFor(const QString &program, const QStringList &files)
{
    QStringList notStarted;
    for (const QString &file : files) {
        if (!QProcess::startDetached(program, {u"--"_s, file}))
            notStarted << file;
    }
    return notStarted;
}
