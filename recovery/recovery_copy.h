#pragma once

#include "file_stamp.h"
#include "world_snapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What a recovery copy keeps of a world with unsaved changes: the world, where "Uložit"
// would have written it, and when the copy was made.
struct RecoveryCopy
{
    WorldSnapshot world = {};
    QString folder = {};                 // the world's folder
    QString file = {};                   // the file last read or written, absolute; empty for none
    std::optional<FileStamp> stamp = {}; // of that file as then
    QDateTime time = {};                 // when the copy was written

    friend bool operator==(const RecoveryCopy &, const RecoveryCopy &) = default;
};

// The copy's details beside its world's file: the folder, the file, its stamp and the
// time, as JSON in UTF-8.
[[nodiscard]] QByteArray recoveryDetailsBytes(const RecoveryCopy &copy);
// Reads such details into copy; false, leaving copy as it was, when bytes are not such
// details (no folder, no valid time).
[[nodiscard]] bool readRecoveryDetails(const QByteArray &bytes, RecoveryCopy &copy);
