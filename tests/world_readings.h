/*
 * Pairs the two outcomes of a reading in one variant and gives each a text form. Qt Test calls the
 * toString overloads when a comparison fails, and they take their text from describe.
 */
#pragma once

// What reading a world file gives, in test tables and in the reports of failed
// comparisons.

#include "read_failure.h"
#include "world_snapshot.h"

#include <QMetaType>
#include <QStringList>
#include <QTest>

#include <variant>

using WorldReading = std::variant<WorldSnapshot, ReadFailure>;

Q_DECLARE_METATYPE(ReadFailure)
Q_DECLARE_METATYPE(WorldSnapshot)

inline QString describe(const ReadFailure &failure)
{
    return QStringLiteral("kind %1, path \"%2\", line %3, column %4, element \"%5\", detail "
                          "\"%6\", expected \"%7\", limit %8, entry %9, reason %10 \"%11\"")
        .arg(int(failure.kind))
        .arg(failure.path)
        .arg(failure.line)
        .arg(failure.column)
        .arg(failure.element, failure.detail, failure.expected)
        .arg(failure.limit)
        .arg(int(failure.entry))
        .arg(int(failure.reason.cause))
        .arg(failure.reason.text);
}

inline QString describe(const WorldSnapshot &world)
{
    QStringList settings;
    // Quotes around each setting keep an empty one visible as "".
    for (const QString &setting : world.settings)
        settings << u'"' + setting + u'"';
    // Settings and cells go in last, in one arg call, so a text such as "%1" inside a cell is not
    // taken for a placeholder.
    return QStringLiteral("%1 × %2, settings %3, cells \"%4\"")
        .arg(world.rows)
        .arg(world.cols)
        .arg(settings.join(u", "), QStringList(world.cells).join(u"\", \""));
}

inline char *toString(const ReadFailure &failure)
{
    // Qt Test frees the result with delete[], so it needs a qstrdup copy; qPrintable's buffer ends
    // with this statement.
    return qstrdup(qPrintable(describe(failure)));
}

inline char *toString(const WorldSnapshot &world)
{
    return qstrdup(qPrintable(describe(world)));
}

inline char *toString(const WorldReading &reading)
{
    return std::visit([](const auto &result) { return toString(result); }, reading);
}
