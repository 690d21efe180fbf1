#pragma once

#include <QString>
#include <QStringList>

// Opens each file in an editor process of its own: program (this one's path) started
// with "--" and the file, so that a name beginning with "-" stays a file. Returns the
// files whose editor could not be started.
[[nodiscard]] QStringList startEditorsFor(const QString &program, const QStringList &files);
