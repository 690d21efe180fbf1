#pragma once

// Worlds to save and the files they leave behind.

#include "world_snapshot.h"

#include <QDir>
#include <QFile>
#include <QTest>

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

// The world of tests/data/world_3x3.xml: a 3 × 3 map, six fields painted, three with units.
inline WorldSnapshot exampleWorld()
{
    WorldSnapshot world = startWorld(3, 3);
    world.cells = {
        QStringLiteral("0;Beruška;5"), QStringLiteral("1;;"), QString(), QStringLiteral("2;;"),
        QStringLiteral("0;Komár;12"),  QStringLiteral("3;;"), QString(), QString(),
        QStringLiteral("1;Šváb;2")};
    return world;
}

inline QString exampleWorldPath()
{
    return QFINDTESTDATA("data/world_3x3.xml");
}

// tests/data/world_3x3.xml, byte for byte.
inline QByteArray exampleWorldFile()
{
    return contentOf(exampleWorldPath());
}

// The bytes with the one place that holds from changed to to.
inline QByteArray replacedOnce(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    if (bytes.count(from) != 1)
        qFatal("\"%s\" is not in the bytes exactly once", from.constData());
    return bytes.replace(from, to);
}

// The example world's file with the one place that holds from changed to to.
inline QByteArray exampleWith(const QByteArray &from, const QByteArray &to)
{
    return replacedOnce(exampleWorldFile(), from, to);
}
