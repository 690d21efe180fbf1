#include "form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>

namespace {

// The one local file that a drop brings, or an empty text for any other drop: text,
// several files, a folder, a file elsewhere on the network.
QString droppedFile(const QDropEvent &event)
{
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() ||
        !(event.possibleActions() & Qt::CopyAction))
        return {};
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

// Accepts a drop of one local file, as a copy: the file is only read, and the program it
// is dragged from must not take it as moved. Returns the file, or an empty text for a
// drop that stays refused.
QString acceptFile(QDropEvent &event)
{
    const QString path = droppedFile(event);
    if (!path.isEmpty()) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    }
    return path;
}

} // namespace

void Form1::acceptFileDrops()
{
    setAcceptDrops(true);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    acceptFile(*event);
}

void Form1::dropEvent(QDropEvent *event)
{
    const QString path = acceptFile(*event);
    if (path.isEmpty())
        return;
    // Opened once the drop is over: the program the file came from waits for its end,
    // and a question or a message waits for the user.
    QMetaObject::invokeMethod(
        this, [this, path] { openWorld(path); }, Qt::QueuedConnection);
}

// A text box takes a file's path as text: a file dropped on one goes to the window.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DragEnter ||
        droppedFile(*static_cast<QDragEnterEvent *>(event)).isEmpty())
        return QWidget::eventFilter(watched, event);
    event->ignore();
    return true;
}
