#pragma once

#include "file_stamp.h"
#include "read_failure.h"
#include "world_snapshot.h"

#include <QByteArray>
#include <QString>

#include <variant>

// The largest world file that is read, in bytes.
inline constexpr qint64 maxWorldFileSize = 1024 * 1024;

// Reads and checks a whole world file: either the world, with its cell texts as painting
// writes them ("" empty, "T;;" type only, "T;U;C" type, unit and count), or the first
// fault in the file, nothing partial. Takes what the writer writes and what a text
// editor leaves of it: LF or CR LF line ends, white space between elements, character
// references and XML's five entities, Windows-1250 or UTF-8 (with or without a
// byte-order mark) in any letter case. Refuses a document type declaration, and
// anything the window could not have held: a size not of the size lists, a setting
// longer than its box takes or broken over lines, a field painting could not leave.
// A path is opened without waiting: what is not a regular file is refused unread.
struct WorldFile
{
    WorldSnapshot world;
    FileStamp stamp; // of the file as it was read
};
[[nodiscard]] std::variant<WorldFile, ReadFailure> readWorldFile(const QString &path);
[[nodiscard]] std::variant<WorldSnapshot, ReadFailure> readWorldBytes(const QByteArray &bytes);
