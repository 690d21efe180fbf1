/*
 * Turns a recovery copy into two files, the world as XML and its details as JSON, and back again.
 * Building the bytes is split from writing them, so that a caller can build where the world lives
 * and write on another thread; writeCopy does both in one go. Reading needs both files, and a copy
 * that fails can be renamed out of the way.
 */
#include "copy_files.h"

#include "world_file_write.h"
#include "world_reading.h"
#include "world_text.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

CopyFiles copyFiles(const QString &folder, const QString &id)
{
    const QDir dir(folder);
    return {.world = dir.filePath(id + u".xml"_s),
            .details = dir.filePath(id + u".json"_s),
            .lock = dir.filePath(id + u".lock"_s)};
}

// A size list being typed into holds a text that no file can hold, and a save refuses;
// the copy keeps the map's own size there, the list's item that the map shows.
WorldSnapshot withTheMapsSize(WorldSnapshot world)
{
    world.settings[std::size_t(WorldSetting::Width)] = QString::number(world.cols);
    world.settings[std::size_t(WorldSetting::Height)] = QString::number(world.rows);
    return world;
}

std::optional<CopyBytes> copyBytes(const RecoveryCopy &copy)
{
    const std::optional<QByteArray> world = worldFileBytes(withTheMapsSize(copy.world));
    if (!world)
        return std::nullopt;
    return CopyBytes{.world = *world, .details = recoveryDetailsBytes(copy)};
}

bool writeCopyBytes(const CopyFiles &files, const CopyBytes &bytes)
{
    // Stops at the first failure: when the details cannot be written, the world's file is not
    // touched.
    return !failureOf(writeWorldFile(files.details, bytes.details)) &&
           !failureOf(writeWorldFile(files.world, bytes.world));
}

bool writeCopy(const CopyFiles &files, const RecoveryCopy &copy)
{
    const std::optional<CopyBytes> bytes = copyBytes(copy);
    return bytes && writeCopyBytes(files, *bytes);
}

std::variant<RecoveryCopy, CopyFault> readCopy(const CopyFiles &files)
{
    const std::variant<WorldFile, ReadFailure> read = readWorldFile(files.world);
    if (const auto *failure = std::get_if<ReadFailure>(&read))
        return CopyFault{.failure = *failure};
    RecoveryCopy copy{.world = std::get<WorldFile>(read).world};
    // From here on a fault carries no ReadFailure, which tells the caller that the details failed
    // and not the world.
    QFile details(files.details);
    // No details file is ever near the world file's size limit.
    if (!details.open(QIODevice::ReadOnly) ||
        !readRecoveryDetails(details.read(maxWorldFileSize), copy))
        return CopyFault{};
    return copy;
}

void removeCopy(const CopyFiles &files)
{
    // World first: if the program ends between the two, details alone remain, which findLeftCopies
    // clears away; a world alone would be set aside as broken.
    QFile::remove(files.world);
    QFile::remove(files.details);
}

CopyFiles setCopyAside(const CopyFiles &files)
{
    const CopyFiles aside{.world = files.world + u".broken"_s,
                          .details = files.details + u".broken"_s,
                          .lock = files.lock};
    // QFile::rename does not overwrite, so an earlier .broken file has to go first.
    QFile::remove(aside.world);
    QFile::rename(files.world, aside.world);
    QFile::remove(aside.details);
    QFile::rename(files.details, aside.details);
    return aside;
}
