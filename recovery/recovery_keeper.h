#pragma once

#include "left_copies.h"

#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <memory>

class WorldDocument;

// Keeps a recovery copy of the document's world in a folder while it has unsaved
// changes: written a while after the last change, not at each one, and removed once the
// changes are saved, undone or given up. The copy is this editor's alone, under a lock it
// holds from the first write until the copy is removed. A copy that cannot be written is
// tried again after the next change; editing never hears of it.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    RecoveryKeeper(const WorldDocument &document, const QString &folder, QObject *parent = nullptr);

    // Goes on with a copy left by an editor that ended, whose world the document now shows.
    void adopt(LeftCopy &&left);
    // The changes are given up: the copy goes.
    void end();

signals:
    // After each try to write the copy: whether it was written.
    void copyWritten(bool written);

private:
    void write();
    // A lock on a copy of a new name, the folder made first.
    [[nodiscard]] bool takeNewCopy();
    void remove();

    const WorldDocument &m_document;
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock; // held while the copy exists
    QTimer m_delay;
};
