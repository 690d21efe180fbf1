#pragma once

#include "left_copies.h"

#include <QLockFile>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <memory>

class WorldDocument;

// Keeps a recovery copy of the document's world in a folder while it has unsaved
// changes: written a while after the last change, not at each one, and removed once the
// changes are saved, undone or given up. The copy is this editor's alone, under a lock it
// holds from the first write until the copy is removed. A copy that cannot be written is
// tried again after the next change; editing never hears of it.
// Its bytes are built on the caller's thread and written on a thread of the keeper's own,
// one write or removal after the other, so that the disk's syncs never hold up editing.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    RecoveryKeeper(const WorldDocument &document, const QString &folder, QObject *parent = nullptr);
    // Once every write and removal asked for is done.
    ~RecoveryKeeper() override;

    // Goes on with a copy left by an editor that ended, whose world the document now shows.
    void adopt(LeftCopy &&left);
    // The changes are given up: the copy goes.
    void end();

signals:
    // After each try to write the copy, once it is done: whether it was written.
    void copyWritten(bool written);

private:
    void write();
    // A lock on a copy of a new name, the folder made first.
    [[nodiscard]] bool takeNewCopy();
    void remove();

    const WorldDocument &m_document;
    QString m_folder;
    QString m_id;
    // Held while the copy exists, and until the writer has removed it.
    std::shared_ptr<QLockFile> m_lock;
    QTimer m_delay;
    QThreadPool m_writer; // of one thread, which takes the jobs in order
};
