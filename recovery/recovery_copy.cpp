/*
 * Writes a recovery copy's details as a JSON object and reads them back; the world itself has its
 * own file. Folder and time must be present for a reading to succeed, while a missing file or
 * stamp just comes back empty.
 */
#include "recovery_copy.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The stamp's numbers are 64 bits wide, more than a JSON number keeps exactly.
QJsonObject stampObject(const FileStamp &stamp)
{
    // Read as a double, 9007199254740993 would become 9007199254740992; as a string it keeps its
    // last digit.
    return {{u"device"_s, QString::number(stamp.device)},
            {u"file"_s, QString::number(stamp.file)},
            {u"size"_s, QString::number(stamp.size)},
            {u"modified"_s, QString::number(stamp.modified)}};
}

std::optional<FileStamp> stampFrom(const QJsonObject &object)
{
    bool ok[4] = {};
    const FileStamp stamp{.device = object[u"device"_s].toString().toULongLong(&ok[0]),
                          .file = object[u"file"_s].toString().toULongLong(&ok[1]),
                          .size = object[u"size"_s].toString().toLongLong(&ok[2]),
                          .modified = object[u"modified"_s].toString().toLongLong(&ok[3])};
    // A missing key converts to no number, so a stamp is taken whole or not at all.
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return std::nullopt;
    return stamp;
}

} // namespace

QByteArray recoveryDetailsBytes(const RecoveryCopy &copy)
{
    QJsonObject details{{u"folder"_s, copy.folder},
                        {u"file"_s, copy.file},
                        {u"time"_s, copy.time.toUTC().toString(Qt::ISODateWithMs)}};
    if (copy.stamp)
        details[u"stamp"_s] = stampObject(*copy.stamp);
    return QJsonDocument(details).toJson();
}

bool readRecoveryDetails(const QByteArray &bytes, RecoveryCopy &copy)
{
    // Bytes that are not JSON give an empty object, which then fails the folder test below.
    const QJsonObject details = QJsonDocument::fromJson(bytes).object();
    const QString folder = details[u"folder"_s].toString();
    const QDateTime time = QDateTime::fromString(details[u"time"_s].toString(), Qt::ISODateWithMs);
    if (folder.isEmpty() || !time.isValid())
        return false;
    // The world is not touched here: readCopy has already filled it in.
    copy.folder = folder;
    copy.file = details[u"file"_s].toString();
    copy.stamp = stampFrom(details[u"stamp"_s].toObject());
    copy.time = time;
    return true;
}
