#include "map_grid_view.h"

#include "twips.h"
#include "virtual_key.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int defaultRowHeightTwips = 240;

// The current cell gets a frame of its own, so the style's focus mark is left out.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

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

MapGridView::MapGridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(defaultRowHeightTwips));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
}

bool MapGridView::makeCellUnderPointerCurrent(const QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return true;
}

void MapGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_clickPending = makeCellUnderPointerCurrent(event);
    event->accept();
}

void MapGridView::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging never moves the current cell: it stays where the press went down.
    event->accept();
}

void MapGridView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_clickPending)
        return;
    m_clickPending = false;
    emit gridClick();
}

void MapGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The toolkit sends press, release, double-click, release: the first press and
    // release made the click, so this release must not make a second one.
    event->accept();
    m_clickPending = false;
    if (event->button() == Qt::LeftButton && makeCellUnderPointerCurrent(event))
        emit gridDblClick();
}

void MapGridView::keyPressEvent(QKeyEvent *event)
{
    if (movesCurrentCell(event->key()))
        QTableView::keyPressEvent(event);
    else
        event->accept(); // cells are not typed into, and typing does not search them
}

void MapGridView::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (!event->isAutoRepeat())
        emit gridKeyUp(windowsVirtualKey(*event), event->modifiers());
}

void MapGridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const QRect current = visualRect(currentIndex());
    if (current.isEmpty())
        return;
    QPainter painter(viewport());
    QPen pen(hasFocus() ? palette().color(QPalette::Text) : palette().color(QPalette::Mid), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(current.adjusted(1, 1, -1, -1));
}
