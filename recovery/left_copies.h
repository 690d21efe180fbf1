#pragma once

#include "copy_files.h"
#include "recovery_copy.h"

#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// A copy left by an editor that no longer runs, locked by this one while it decides.
struct LeftCopy
{
    QString id;
    CopyFiles files;
    RecoveryCopy copy;
    std::unique_ptr<QLockFile> lock;
};

// A copy that could not be read, now set aside.
struct BrokenCopy
{
    CopyFiles aside; // its world's file and details as set aside
    CopyFault fault;
};

struct LeftCopies
{
    std::optional<LeftCopy> newest; // the one to offer
    QList<BrokenCopy> broken;
};

// Looks through the recovery folder for copies whose editor no longer runs, whose lock
// is free or stale: the newest one that belongs to worldFile, any one without it, stays
// locked; every other that can be read is left for a later start. A copy that cannot be
// read is set aside, one whose world's file is gone (its editor ended between writing
// the details and the world) removed.
[[nodiscard]] LeftCopies findLeftCopies(const QString &folder, const QString &worldFile);

// Takes the lock of a copy for this editor, telling stale locks from held ones by
// whether their editor still runs; none when another editor holds it.
[[nodiscard]] std::unique_ptr<QLockFile> lockCopy(const CopyFiles &files);

// Deletes the copy the user gave up, and its lock.
void discardLeftCopy(LeftCopy &left);
