/*
 * Joins a table model and its view into one widget that works on the view's current cell. Text and
 * colour calls without coordinates read Row() and Col() at that moment, so they need a current
 * cell. Both resizes go through resizeKeepingCurrentCell, which sets a current cell again if the
 * resize lost it. The view's signals are passed on as the widget's own.
 */
#include "map_grid.h"

#include "map_grid_model.h"
#include "map_grid_view.h"
#include "twips.h"

#include <QColor>
#include <QHBoxLayout>

namespace {

// The size the grid has before the window gives it the map's size.
constexpr int initialRows = 5;
constexpr int initialCols = 3;

// The lowest byte is red: 0x00C0FF gives red 255, green 192, blue 0.
QColor fromWindowsRgb(std::uint32_t rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

MapGrid::MapGrid(QWidget *parent)
    : QWidget(parent), m_model(new MapGridModel(this)), m_view(new MapGridView(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to this widget goes to the view, which handles the keys.
    setFocusProxy(m_view);

    m_model->setColumnCountKeepingCells(initialCols);
    m_model->setRowCountKeepingCells(initialRows);
    // The selection model used below comes with setModel, so this must run first.
    m_view->setModel(m_model);
    // Set before the connections are made, so the starting cell raises no SelChange.
    m_view->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MapGrid::SelChange);
    connect(m_view, &MapGridView::gridClick, this, &MapGrid::Click);
    connect(m_view, &MapGridView::gridDblClick, this, &MapGrid::DblClick);
    connect(m_view, &MapGridView::gridKeyUp, this, &MapGrid::KeyUp);
}

int MapGrid::Rows() const
{
    return m_model->rowCount();
}

int MapGrid::Cols() const
{
    return m_model->columnCount();
}

void MapGrid::setRows(int rows)
{
    resizeKeepingCurrentCell([&] { m_model->setRowCountKeepingCells(rows); });
}

void MapGrid::setCols(int cols)
{
    resizeKeepingCurrentCell([&] { m_model->setColumnCountKeepingCells(cols); });
}

void MapGrid::resizeKeepingCurrentCell(const std::function<void()> &resize)
{
    // Read before the resize, which may take the current cell away.
    const int row = Row();
    const int col = Col();
    resize();
    if (m_view->currentIndex().isValid())
        return;
    // Moves to the nearest cell left: from row 4, shrinking to 3 rows gives row 2. With no rows
    // left the row is -1, the index is invalid and no cell is current.
    const QModelIndex inside = m_model->index(qMin(row, Rows() - 1), qMin(col, Cols() - 1));
    m_view->selectionModel()->setCurrentIndex(inside, QItemSelectionModel::NoUpdate);
}

void MapGrid::setColWidth(int col, int twips)
{
    m_view->setColumnWidth(col, twipsToPixels(twips));
}

int MapGrid::Row() const
{
    // Gives -1 while no cell is current.
    return m_view->currentIndex().row();
}

int MapGrid::Col() const
{
    return m_view->currentIndex().column();
}

QString MapGrid::Text() const
{
    return m_model->text(Row(), Col());
}

void MapGrid::setText(const QString &text)
{
    m_model->setText(Row(), Col(), text);
}

QString MapGrid::TextMatrix(int row, int col) const
{
    return m_model->text(row, col);
}

void MapGrid::setCellBackColor(std::uint32_t rgb)
{
    m_model->setBackground(Row(), Col(), fromWindowsRgb(rgb));
}

void MapGrid::setToolTipText(const QString &text)
{
    m_model->setToolTip(text);
    m_view->viewport()->setToolTip(text);
}

void MapGrid::Refresh()
{
    // Paints before returning, where update() would wait for the event loop.
    m_view->viewport()->repaint();
}

QRect MapGrid::cellRect(int row, int col) const
{
    return m_view->visualRect(m_model->index(row, col));
}

QWidget *MapGrid::viewport() const
{
    return m_view->viewport();
}
