#pragma once

// Worlds to save and the files they leave behind.

#include "world_snapshot.h"

#include <QDir>
#include <QFile>

// A map of the given size as the window has it at start-up: default settings, the
// lists showing the size, every field untouched.
inline WorldSnapshot startWorld(int rows, int cols)
{
    WorldSnapshot world;
    for (std::size_t i = 0; i < worldSettings.size(); ++i)
        world.settings[i] = worldSettings[i].initialText.toString();
    world.settings[std::size_t(WorldSetting::Width)] = QString::number(cols);
    world.settings[std::size_t(WorldSetting::Height)] = QString::number(rows);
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
