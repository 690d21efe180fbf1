#include "map_grid.h"

#include "platform/held_key.h"
#include "platform/virtual_key.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

bool movesCurrentCell(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

// A right press counts only alone: during a stroke it is a slip of the other hand.
MapGrid::PendingClick MapGrid::clickOf(const QMouseEvent &press)
{
    switch (press.button()) {
    case Qt::LeftButton:
        return press.modifiers().testFlag(Qt::ShiftModifier) ? PendingClick::Shift
                                                             : PendingClick::Left;
    case Qt::RightButton:
        return press.buttons() == Qt::RightButton ? PendingClick::Right : PendingClick::None;
    default:
        return PendingClick::None;
    }
}

bool MapGrid::makeCellUnderPointerCurrent(const QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return true;
}

void MapGrid::pressCell(const QMouseEvent *event)
{
    const PendingClick click = clickOf(*event);
    m_pendingClick = makeCellUnderPointerCurrent(event) ? click : PendingClick::None;
    m_pressedCell = QPoint(Col(), Row());
    m_dragPoint = event->position();
}

void MapGrid::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (clickOf(*event) == PendingClick::None)
        return;
    finishStroke(); // one whose release never came, as the window lost the mouse
    pressCell(event);
}

void MapGrid::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!event->buttons().testFlag(Qt::LeftButton))
        finishStroke(); // its release went elsewhere
    else if (m_pendingClick == PendingClick::Left || m_stroking)
        dragTo(event->position());
}

// Off the grid the stroke pauses; the line to and from a point there is cut at the
// grid's edge, so a quick move out or back in still paints every cell it crosses.
void MapGrid::dragTo(QPointF at)
{
    const std::vector<QPoint> passed = cellsBetween(std::exchange(m_dragPoint, at), at);
    if (passed.empty() || (!m_stroking && passed == std::vector{m_pressedCell}))
        return;
    if (!m_stroking)
        startStroke();
    for (QPoint each : passed)
        paintInStroke(each);
}

void MapGrid::startStroke()
{
    m_pendingClick = PendingClick::None;
    m_stroking = true;
    emit strokeStarted();
    paintInStroke(m_pressedCell);
}

// The current cell follows the pointer over cells painted before too.
void MapGrid::paintInStroke(QPoint cell)
{
    setCurrentCell(cell.y(), cell.x());
    if (m_strokeCells.contains(cell))
        return;
    m_strokeCells.insert(cell);
    emit Click();
}

void MapGrid::finishStroke()
{
    if (!m_stroking)
        return;
    m_stroking = false;
    m_strokeCells.clear();
    emit strokeFinished();
}

void MapGrid::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        finishStroke();
    const Qt::MouseButton pressed =
        m_pendingClick == PendingClick::Right ? Qt::RightButton : Qt::LeftButton;
    if (m_pendingClick == PendingClick::None || event->button() != pressed)
        return;
    const PendingClick click = std::exchange(m_pendingClick, PendingClick::None);
    // Moving off the grid before letting go takes the press back.
    if (!viewport()->rect().contains(event->position().toPoint()))
        return;
    if (click == PendingClick::Right)
        emit RightClick();
    else if (click == PendingClick::Shift)
        emit ShiftClick();
    else
        emit Click();
}

// The toolkit sends press, release, double-click, release: the first press and release
// made the click, so this release must not make a second one. A double-click with Shift
// or the right button is a second press of its own instead.
void MapGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    const PendingClick click = clickOf(*event);
    if (click == PendingClick::Shift || click == PendingClick::Right)
        return pressCell(event);
    m_pendingClick = PendingClick::None;
    if (click == PendingClick::Left && makeCellUnderPointerCurrent(event))
        emit DblClick();
}

void MapGrid::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && !m_keysPressedElsewhere.contains(event->key()))
        m_keysPressedHere.insert(event->key());
    if (movesCurrentCell(event->key()))
        QTableView::keyPressEvent(event);
    else
        event->accept(); // cells are not typed into, and typing does not search them
}

void MapGrid::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    const bool held = isHeldKeyRepeat(*event);
    // The Enter that accepted a dialog goes down there and comes up here, perhaps repeated
    // on the way: it belongs to the dialog and must not paint over the world just opened.
    // Its first event here is a release; the system's repeats may look like new presses.
    if (m_focusCameWithWindow && !m_keysPressedHere.contains(event->key())) {
        if (held)
            m_keysPressedElsewhere.insert(event->key());
        else
            m_keysPressedElsewhere.remove(event->key());
        return;
    }
    if (!held)
        emit KeyUp(windowsVirtualKey(*event), event->modifiers());
}

void MapGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    m_focusCameWithWindow = event->reason() == Qt::ActiveWindowFocusReason;
    m_keysPressedHere.clear();
    m_keysPressedElsewhere.clear();
}
