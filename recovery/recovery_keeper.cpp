/*
 * Turns the document's change signals into delayed writes of a recovery copy. When the timer runs
 * out, write builds the bytes on this thread and queues them for the one-thread pool, which gets
 * the removals too, so a removal cannot be overtaken by an earlier write. m_lock tells whether a
 * copy is held: write takes a new one when it is null, and remove moves it away.
 */
#include "recovery_keeper.h"

#include "world_document.h"

#include <QDir>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// Long enough that a stroke or a typed word is one write, short enough that little is lost.
constexpr auto writeDelay = 2s;

} // namespace

RecoveryKeeper::RecoveryKeeper(const WorldDocument &document, const QString &folder,
                               QObject *parent)
    : QObject(parent), m_document(document), m_folder(folder)
{
    m_writer.setMaxThreadCount(1);
    m_delay.setSingleShot(true);
    m_delay.setInterval(writeDelay);
    connect(&m_delay, &QTimer::timeout, this, &RecoveryKeeper::write);
    // Each change restarts the wait: changes at 0 s and 1.5 s give one write at 3.5 s.
    const auto changed = [this] {
        m_delay.start();
    };
    connect(&document, &WorldDocument::fieldChanged, this, changed);
    connect(&document, &WorldDocument::settingChanged, this, changed);
    connect(&document, &WorldDocument::sizeChanged, this, changed);
    connect(&document, &WorldDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            remove();
    });
}

RecoveryKeeper::~RecoveryKeeper()
{
    // The write jobs use this object, so it must outlive them.
    m_writer.waitForDone();
}

void RecoveryKeeper::adopt(LeftCopy &&left)
{
    // Comes first because it needs the old m_id and m_lock, to delete the keeper's own copy before
    // both are replaced.
    remove();
    m_id = left.id;
    m_lock = std::move(left.lock);
}

void RecoveryKeeper::end()
{
    remove();
}

void RecoveryKeeper::write()
{
    if (!m_document.isModified())
        return;
    if (!m_lock && !takeNewCopy()) {
        emit copyWritten(false);
        return;
    }
    const std::optional<CopyBytes> bytes = copyBytes({.world = m_document.world(),
                                                      .folder = m_document.folder(),
                                                      .file = m_document.file(),
                                                      .stamp = m_document.fileStamp(),
                                                      .time = QDateTime::currentDateTimeUtc()});
    if (!bytes) {
        emit copyWritten(false);
        return;
    }
    // A failure is retried at the next change.
    m_writer.start([this, files = copyFiles(m_folder, m_id), bytes = *bytes] {
        const bool written = writeCopyBytes(files, bytes);
        QMetaObject::invokeMethod(
            this, [this, written] { emit copyWritten(written); }, Qt::QueuedConnection);
    });
}

bool RecoveryKeeper::takeNewCopy()
{
    if (!QDir().mkpath(m_folder))
        return false;
    m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // On failure m_lock stays null, so the next write tries again under a new id.
    m_lock = lockCopy(copyFiles(m_folder, m_id));
    return m_lock != nullptr;
}

void RecoveryKeeper::remove()
{
    // Stopped even when no lock is held, or a waiting write could still make a copy afterwards.
    m_delay.stop();
    // Moving the lock into the job leaves m_lock null at once, so a change made meanwhile gets a
    // new id and never writes to the files being deleted.
    if (!m_lock)
        return;
    // Unlocked, and so its lock file removed, only once the copy has gone.
    m_writer.start([files = copyFiles(m_folder, m_id), lock = std::move(m_lock)] {
        removeCopy(files);
        lock->unlock();
    });
}
