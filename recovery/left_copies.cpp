/*
 * Sorts the copies in the recovery folder, each under its own lock: skipped when the lock is held
 * elsewhere, removed when only details are left, set aside when unreadable, otherwise weighed as
 * the one to offer. The chosen copy's lock moves into the result; the other locks are released
 * when their QLockFile is destroyed.
 */
#include "left_copies.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Every id that has a world's file or details in the folder.
QSet<QString> idsIn(const QString &folder)
{
    QSet<QString> ids;
    const QDir dir(folder);
    // A copy's two files give the same id, which the set keeps once.
    for (const QString &name : dir.entryList({u"*.xml"_s, u"*.json"_s}, QDir::Files))
        ids.insert(QFileInfo(name).completeBaseName());
    return ids;
}

// As the file system names files: by its own letter case, links followed.
bool belongsTo(const RecoveryCopy &copy, const QString &worldFile)
{
    return worldFile.isEmpty() ||
           (!copy.file.isEmpty() && QFileInfo(copy.file) == QFileInfo(worldFile));
}

} // namespace

std::unique_ptr<QLockFile> lockCopy(const CopyFiles &files)
{
    auto lock = std::make_unique<QLockFile>(files.lock);
    // A running editor keeps its lock however long it runs.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

LeftCopies findLeftCopies(const QString &folder, const QString &worldFile)
{
    LeftCopies left;
    for (const QString &id : idsIn(folder)) {
        const CopyFiles files = copyFiles(folder, id);
        std::unique_ptr<QLockFile> lock = lockCopy(files);
        if (!lock)
            continue;
        // Tested only under the lock: a running editor writes the details first, so its world's
        // file may be missing for a moment.
        if (!QFileInfo::exists(files.world)) {
            removeCopy(files);
            continue;
        }
        std::variant<RecoveryCopy, CopyFault> read = readCopy(files);
        if (auto *fault = std::get_if<CopyFault>(&read)) {
            const CopyFiles aside = setCopyAside(files);
            if (fault->failure)
                fault->failure->path = aside.world;
            left.broken.append({.aside = aside, .fault = *fault});
            continue;
        }
        auto &copy = std::get<RecoveryCopy>(read);
        // On equal times the copy met first stays. Replacing newest destroys the earlier lock,
        // which frees that copy for a later start.
        if (belongsTo(copy, worldFile) && (!left.newest || left.newest->copy.time < copy.time))
            left.newest = LeftCopy{
                .id = id, .files = files, .copy = std::move(copy), .lock = std::move(lock)};
    }
    return left;
}

void discardLeftCopy(LeftCopy &left)
{
    removeCopy(left.files);
    left.lock->unlock();
}
