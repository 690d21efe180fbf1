#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One state of one file: which file it is (device and inode on POSIX, volume and file
// index on Windows), its size and when it was last written. A file written or put in
// its place since has another stamp.
struct FileStamp
{
    quint64 device = 0;
    quint64 file = 0;
    qint64 size = 0;
    qint64 modified = 0; // in the system's own unit

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

#ifdef Q_OS_UNIX
struct stat;
[[nodiscard]] FileStamp stampOf(const struct stat &status);
#else
// The stamp of the file at path, links followed; none where there is no file.
[[nodiscard]] std::optional<FileStamp> fileStampAt(const QString &path);
#endif
