#include "world_save.h"

#include "world_file_name.h"
#include "world_file_target.h"
#include "world_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString sizeMismatch(const WorldSnapshot &world)
{
    const QString &width = world.setting(WorldSetting::Width);
    const QString &height = world.setting(WorldSetting::Height);
    if (width != QString::number(world.cols)) {
        return u"šířka „%1“ neodpovídá mapě, která je široká %2. "
               u"Vyberte šířku ze seznamu."_s.arg(width, QString::number(world.cols));
    }
    if (height != QString::number(world.rows)) {
        return u"výška „%1“ neodpovídá mapě, která je vysoká %2. "
               u"Vyberte výšku ze seznamu."_s.arg(height, QString::number(world.rows));
    }
    return {};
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

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    const WorldFileTarget target = worldFileTarget(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (isReadOnly(target.path))
        return u"soubor je jen pro čtení."_s;
    QSaveFile file(target.path);
    // Unbuffered, because a buffered QSaveFile may commit a truncated file when its
    // last write falls short without an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return u"soubor nelze vytvořit: "_s + file.errorString();
    // QSaveFile follows a link by itself, so one put in the file's place since it was
    // found would lead the new file elsewhere; the unfinished file is then dropped.
    const WorldFileTarget now = worldFileTarget(target.path);
    if (now.path != target.path || !now.refusal.isEmpty())
        return u"soubor se během ukládání změnil."_s;
    if (!writeAll(file, bytes) || !file.commit())
        return u"soubor nelze zapsat: "_s + file.errorString();
    return {};
}

// Why the world cannot be saved as it stands; empty when it can.
QString refusal(const WorldSnapshot &world)
{
    if (QString mismatch = sizeMismatch(world); !mismatch.isEmpty())
        return mismatch;
    const QString &name = world.setting(WorldSetting::Name);
    if (!isStorableWorldName(name)) {
        return u"jméno „%1“ nemůže být názvem souboru. Jméno nesmí obsahovat znaky "
               u"\\ / : * ? \" < > | ani řídicí znaky a nesmí to být jméno zařízení "
               u"Windows (CON, PRN, AUX, NUL, COM1 až COM9, LPT1 až LPT9)."_s.arg(name);
    }
    return {};
}

// Saves the world to path. Returns why it was not saved, in Czech, to follow "the
// world was not saved to the file ...:"; empty when it was.
QString save(const WorldSnapshot &world, const QString &path)
{
    if (QString refused = refusal(world); !refused.isEmpty())
        return refused;
    const std::optional<QByteArray> bytes = worldFileBytes(world);
    if (!bytes) {
        return u"ze šířky „%1“ nelze očíslovat políčka."_s.arg(world.setting(WorldSetting::Width));
    }
    return writeAtomically(path, *bytes);
}

} // namespace

SaveOutcome saveWorld(const WorldSnapshot &world, const QString &folder)
{
    const QString path = worldFilePath(folder, world.setting(WorldSetting::Name));
    const QString shown = QDir::toNativeSeparators(path);
    const QString failure = save(world, path);
    if (failure.isEmpty())
        return {shown, {}};
    return {shown, u"Svět nebyl uložen do souboru „%1“: %2"_s.arg(shown, failure)};
}
