#pragma once

// Worlds to save and the files they leave behind.

#include "world_snapshot.h"

#include <QDir>
#include <QFile>

// A map of the given size as the window has it at start-up: the settings' start texts,
// the lists showing the size, every field untouched.
inline WorldSnapshot startWorld(int rows, int cols)
{
    WorldSnapshot world;
    // name, width, height, speed, limit, description, author, min, max
    world.settings = {QStringLiteral("svet"),
                      QString::number(cols),
                      QString::number(rows),
                      QStringLiteral("3"),
                      QStringLiteral("4"),
                      QString(),
                      QString(),
                      QStringLiteral("0"),
                      QStringLiteral("100")};
    world.rows = rows;
    world.cols = cols;
    world.cells = QList<QString>(rows * cols);
    return world;
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
