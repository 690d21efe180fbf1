/*
 * Lets SaveFailure values stand in the columns of data-driven tests and makes a failed comparison
 * print their fields. An empty optional stands for no failure and prints as "saved".
 */
#pragma once

// Save failures in test tables and in the reports of failed comparisons.

#include "save_failure.h"

#include <QMetaType>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(SaveFailure)

inline char *toString(const SaveFailure &failure)
{
    const QString text = QStringLiteral("kind %1, file \"%2\", path \"%3\", text \"%4\", map size "
                                        "%5, entry %6, reason %7 \"%8\"")
                             .arg(int(failure.kind))
                             .arg(failure.file, failure.path, failure.text)
                             .arg(failure.mapSize)
                             .arg(int(failure.entry))
                             .arg(int(failure.reason.cause))
                             .arg(failure.reason.text);
    // QTest frees the result with delete[], so it must be a qstrdup copy, not a pointer into text.
    return qstrdup(qPrintable(text));
}

inline char *toString(const std::optional<SaveFailure> &failure)
{
    return failure ? toString(*failure) : qstrdup("saved");
}
