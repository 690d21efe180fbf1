#pragma once

#include "read_failure.h"

#include <QByteArray>
#include <QString>

#include <variant>

// The bytes of the regular file at path (links followed), read at once. Opens nothing
// that could wait (a named pipe, a device, a socket): what is not a regular file is
// refused as NotARegularFile; a file of more than maxBytes as TooLarge, unread; a file
// that cannot be opened or read as Unreadable with the system's reason. The failure
// names path.
[[nodiscard]] std::variant<QByteArray, ReadFailure> readRegularFile(const QString &path,
                                                                    qint64 maxBytes);
