#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

ReadFailure failure(ReadFailure::Kind kind, const QString &path, SystemReason reason = {})
{
    return {.kind = kind, .path = path, .reason = std::move(reason)};
}

ReadFailure notARegularFile(const QString &path, FileEntry entry)
{
    return {.kind = ReadFailure::Kind::NotARegularFile, .path = path, .entry = entry};
}

// Reads the open file whole. One byte more than its size is asked for: getting it shows
// the file grew since it was measured, and at the limit that it grew past it.
std::variant<QByteArray, ReadFailure> readOpenFile(QFile &file, const QString &path, qint64 size,
                                                   qint64 maxBytes)
{
    if (size > maxBytes)
        return failure(ReadFailure::Kind::TooLarge, path);
    QByteArray bytes = file.read(size + 1);
    if (file.error() != QFile::NoError)
        return failure(ReadFailure::Kind::Unreadable, path, lastSystemReason(file));
    if (bytes.size() > maxBytes)
        return failure(ReadFailure::Kind::TooLarge, path);
    return bytes;
}

std::variant<FileContent, ReadFailure> stamped(std::variant<QByteArray, ReadFailure> read,
                                               const FileStamp &stamp)
{
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return FileContent{.bytes = std::move(*bytes), .stamp = stamp};
    return std::get<ReadFailure>(std::move(read));
}

} // namespace

#ifdef Q_OS_UNIX

// Asked first, so that a socket is named as one rather than failing to open; the open
// file is asked again, since the entry may have been replaced in between.
std::variant<FileContent, ReadFailure> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    if (stat(name.constData(), &entry) == 0 && !S_ISREG(entry.st_mode))
        return notARegularFile(path, fileEntryOf(entry.st_mode));
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(ReadFailure::Kind::Unreadable, path, systemReasonOf(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle)) {
        close(fd);
        return failure(ReadFailure::Kind::Unreadable, path, lastSystemReason(file));
    }
    if (fstat(fd, &entry) != 0)
        return failure(ReadFailure::Kind::Unreadable, path, systemReasonOf(errno));
    if (!S_ISREG(entry.st_mode))
        return notARegularFile(path, fileEntryOf(entry.st_mode));
    return stamped(readOpenFile(file, path, entry.st_size, maxBytes), stampOf(entry));
}

#else

std::variant<FileContent, ReadFailure> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notARegularFile(path, info.isDir() ? FileEntry::Folder : FileEntry::Special);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failure(ReadFailure::Kind::Unreadable, path, lastSystemReason(file));
    const std::optional<FileStamp> stamp = fileStampAt(path);
    if (!stamp)
        return failure(ReadFailure::Kind::Unreadable, path, lastSystemReason(file));
    return stamped(readOpenFile(file, path, file.size(), maxBytes), *stamp);
}

#endif
