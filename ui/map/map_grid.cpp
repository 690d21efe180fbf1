#include "map_grid.h"

#include "cell_delegate.h"
#include "cells_on_line.h"
#include "grid_lines.h"
#include "layout/twips.h"
#include "map_grid_accessible.h"
#include "map_grid_model.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QColor>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>

#include <array>
#include <utility>

namespace {

// The size the grid has before the window gives it the map's size.
constexpr int initialRows = 5;
constexpr int initialCols = 3;
constexpr int defaultRowHeightTwips = 240;

// Where each column or row begins in the viewport, and where the last one ends.
QList<int> sectionEdges(const QHeaderView &header)
{
    QList<int> edges;
    for (int i = 0; i < header.count(); ++i)
        edges << header.sectionViewportPosition(i);
    edges << edges.back() + header.sectionSize(header.count() - 1);
    return edges;
}

// The roles whose change a screen reader hears, each with its event.
constexpr std::array<std::pair<int, QAccessible::Event>, 2> announcedRoles{{
    {Qt::AccessibleTextRole, QAccessible::NameChanged},
    {Qt::AccessibleDescriptionRole, QAccessible::DescriptionChanged},
}};

} // namespace

MapGrid::MapGrid(QWidget *parent) : QTableView(parent), m_model(new MapGridModel(this))
{
    installMapGridAccessible();
    // A stroke paints the cells on the straight line between two points the pointer
    // reports. When the program falls behind, the window system's moves queue up and the
    // toolkit would merge them into the last one, and a stroke down a column after one
    // along a row would paint the slant between: every move is kept.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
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
    setShowGrid(false); // drawn in whole device pixels instead

    m_model->setColumnCountKeepingCells(initialCols);
    m_model->setRowCountKeepingCells(initialRows);
    setModel(m_model);
    selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &MapGrid::SelChange);
}

int MapGrid::Rows() const
{
    return m_model->rowCount();
}

int MapGrid::Cols() const
{
    return m_model->columnCount();
}

// The selection model moves a current cell that is dropped to the new last row or
// column, and raises SelChange for it.
void MapGrid::setRows(int rows)
{
    m_model->setRowCountKeepingCells(rows);
}

void MapGrid::setCols(int cols)
{
    m_model->setColumnCountKeepingCells(cols);
}

void MapGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, twipsToPixels(twips));
}

int MapGrid::Row() const
{
    return currentIndex().row();
}

int MapGrid::Col() const
{
    return currentIndex().column();
}

void MapGrid::setCurrentCell(int row, int col)
{
    selectionModel()->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::NoUpdate);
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

void MapGrid::setTextMatrix(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
}

// The same tip over every cell: the viewport's own, as the cells have none.
void MapGrid::setToolTipText(const QString &text)
{
    viewport()->setToolTip(text);
}

void MapGrid::Refresh()
{
    viewport()->repaint();
}

QRect MapGrid::cellRect(int row, int col) const
{
    return visualRect(m_model->index(row, col));
}

std::vector<QPoint> MapGrid::cellsBetween(QPointF from, QPointF to) const
{
    return cellsOnLine(from, to, sectionEdges(*horizontalHeader()),
                       sectionEdges(*verticalHeader()));
}

void MapGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    drawGridLines(painter, *this);
    const QRect current = visualRect(currentIndex());
    if (!current.isEmpty())
        drawCellFrame(painter, current,
                      hasFocus() ? palette().color(QPalette::Text)
                                 : palette().color(QPalette::Mid));
}

void MapGrid::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QList<int> &roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    for (const auto &[role, event] : announcedRoles) {
        if (!roles.contains(role))
            continue;
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            for (int col = topLeft.column(); col <= bottomRight.column(); ++col)
                announceCellChange(m_model->index(row, col), event);
        }
    }
}

// A cell's name and description tell its content, so a painted cell tells a screen
// reader what it now holds; the view itself announces only which cell is current.
void MapGrid::announceCellChange(const QModelIndex &cell, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    if (!table || !table->tableInterface())
        return;
    QAccessibleEvent changed(table->tableInterface()->cellAt(cell.row(), cell.column()), change);
    QAccessible::updateAccessibility(&changed);
}
