#include "world_file_write.h"

#include "world_file_target.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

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

SaveFailure fileFailure(SaveFailure::Kind kind, const QString &path, SystemReason reason = {})
{
    return {.kind = kind, .path = path, .reason = reason};
}

} // namespace

// Where links need rights of their own (Windows), QSaveFile writes beside the file and
// replaces it.
SaveResult writeWorldFile(const QString &path, const QByteArray &bytes, const ReplaceRule &rule)
{
    const WorldFileTarget target = worldFileTarget(path);
    if (target.refusal)
        return *target.refusal;
    if (isReadOnly(target.path))
        return fileFailure(SaveFailure::Kind::ReadOnly, target.path);
    if (const std::optional<FileStamp> existing = fileStampAt(target.path)) {
        if (const auto kept = refusalToReplace(rule, *existing))
            return fileFailure(*kept, target.path);
    }
    QSaveFile file(target.path);
    file.setDirectWriteFallback(true);
    // Unbuffered, because a buffered QSaveFile may commit a truncated file when its
    // last write falls short without an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileFailure(SaveFailure::Kind::CannotCreate, target.path, lastSystemReason(file));
    // QSaveFile follows a link by itself, so one put in the file's place since it was
    // found would lead the new file elsewhere; the unfinished file is then dropped.
    const WorldFileTarget now = worldFileTarget(target.path);
    if (now.path != target.path || now.refusal)
        return fileFailure(SaveFailure::Kind::ChangedDuringSave, target.path);
    if (!writeAll(file, bytes) || !file.commit())
        return fileFailure(SaveFailure::Kind::CannotWrite, target.path, lastSystemReason(file));
    const std::optional<FileStamp> written = fileStampAt(target.path);
    if (!written)
        return fileFailure(SaveFailure::Kind::ChangedDuringSave, target.path);
    return *written;
}
