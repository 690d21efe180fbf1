#pragma once

#include "file_stamp.h"
#include "read_failure.h"

#include <QByteArray>
#include <QString>

#include <variant>

struct FileContent
{
    QByteArray bytes;
    FileStamp stamp; // of the file as it was read
};

// The bytes of the regular file at path (links followed), read at once. Opens nothing
// that could wait (a named pipe, a device, a socket): what is not a regular file is
// refused as NotARegularFile; a file of more than maxBytes as TooLarge, unread; a file
// that cannot be opened or read as Unreadable with the system's reason. The failure
// names path.
[[nodiscard]] std::variant<FileContent, ReadFailure> readRegularFile(const QString &path,
                                                                     qint64 maxBytes);
