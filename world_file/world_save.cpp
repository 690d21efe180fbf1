#include "world_save.h"

#include "world_file_name.h"
#include "world_file_target.h"
#include "world_text.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

using Failure = std::optional<SaveFailure>;

Failure sizeMismatch(const WorldSnapshot &world)
{
    const QString &width = world.setting(WorldSetting::Width);
    const QString &height = world.setting(WorldSetting::Height);
    if (width != QString::number(world.cols)) {
        return SaveFailure{
            .kind = SaveFailure::Kind::WidthNotOfTheMap, .text = width, .mapSize = world.cols};
    }
    if (height != QString::number(world.rows)) {
        return SaveFailure{
            .kind = SaveFailure::Kind::HeightNotOfTheMap, .text = height, .mapSize = world.rows};
    }
    return std::nullopt;
}

bool isReadOnly(const QString &path)
{
    const QFileInfo file(path);
    // The owner's write bit, since a superuser may write to any file.
    return file.exists() && (!file.isWritable() || !file.permissions().testFlag(QFile::WriteOwner));
}

// A short write is retried for the rest, so that a full disk ends in a failed write
// that tells its reason.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

SaveFailure fileFailure(SaveFailure::Kind kind, const QString &path, const QString &reason = {})
{
    return {.kind = kind, .path = path, .reason = reason};
}

Failure writeAtomically(const QString &path, const QByteArray &bytes)
{
    const WorldFileTarget target = worldFileTarget(path);
    if (target.refusal)
        return target.refusal;
    if (isReadOnly(target.path))
        return fileFailure(SaveFailure::Kind::ReadOnly, target.path);
    QSaveFile file(target.path);
    // Unbuffered, because a buffered QSaveFile may commit a truncated file when its
    // last write falls short without an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileFailure(SaveFailure::Kind::CannotCreate, target.path, file.errorString());
    // QSaveFile follows a link by itself, so one put in the file's place since it was
    // found would lead the new file elsewhere; the unfinished file is then dropped.
    const WorldFileTarget now = worldFileTarget(target.path);
    if (now.path != target.path || now.refusal)
        return fileFailure(SaveFailure::Kind::ChangedDuringSave, target.path);
    if (!writeAll(file, bytes) || !file.commit())
        return fileFailure(SaveFailure::Kind::CannotWrite, target.path, file.errorString());
    return std::nullopt;
}

// Why the world cannot be saved as it stands; none when it can.
Failure refusal(const WorldSnapshot &world)
{
    if (Failure mismatch = sizeMismatch(world))
        return mismatch;
    const QString &name = world.setting(WorldSetting::Name);
    if (!isStorableWorldName(name))
        return SaveFailure{.kind = SaveFailure::Kind::NameNotAFileName, .text = name};
    return std::nullopt;
}

Failure save(const WorldSnapshot &world, const QString &path)
{
    if (Failure refused = refusal(world))
        return refused;
    const std::optional<QByteArray> bytes = worldFileBytes(world);
    if (!bytes) {
        return SaveFailure{.kind = SaveFailure::Kind::WidthNotNumbering,
                           .text = world.setting(WorldSetting::Width)};
    }
    return writeAtomically(path, *bytes);
}

} // namespace

std::optional<SaveFailure> saveWorld(const WorldSnapshot &world, const QString &folder)
{
    const QString path = worldFilePath(folder, world.setting(WorldSetting::Name));
    Failure failure = save(world, path);
    if (failure)
        failure->file = path;
    return failure;
}
