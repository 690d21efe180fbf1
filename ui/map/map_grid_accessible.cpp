/*
 * Presents the map grid to screen readers as a table with cells, row headers and column headers.
 * The table makes each child on first request, from its row and column, and keeps its registered
 * id; later requests, and a cell asking for its headers, get the same object through that store.
 * Children hold no copy of the grid's data: they ask the model and the view each time. When the
 * model changes size, children beyond its new edges are deleted, and the rest go with the table.
 */
#include "map_grid_accessible.h"

#include "map_grid.h"

#include "accessibility/accessible_factory.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <utility>

// Qt's own table tells a screen reader that the current cell has the focus wherever the
// focus is; the grid's table is written here instead. Its children are laid out as the
// view counts them in the accessibility events it sends: the hidden header row first,
// each row led by its hidden header, and the headers' corner as child 0.

namespace {

using Place = std::pair<int, int>; // row and column; -1 for the hidden headers
constexpr int headers = -1;

int rowsOf(const MapGrid &grid)
{
    return grid.model()->rowCount();
}

int colsOf(const MapGrid &grid)
{
    return grid.model()->columnCount();
}

// A cell, a header or the headers' corner, alive while the grid reaches its place.
class GridChildAccessible : public QAccessibleInterface
{
public:
    GridChildAccessible(MapGrid *grid, Place place) : m_grid(grid), m_place(place) {}

    [[nodiscard]] Place place() const { return m_place; }

    bool isValid() const override
    {
        // A header's place is -1 in one direction, which is below any count, so a column header
        // goes only with its column and the corner lasts as long as the grid. m_grid is tested
        // first because it turns null when the grid is destroyed.
        return m_grid && m_place.first < rowsOf(*m_grid) && m_place.second < colsOf(*m_grid);
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent()->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<MapGrid> m_grid;
    Place m_place;
};

// The headers are hidden: a screen reader finds them by their names alone.
class GridHeaderAccessible : public GridChildAccessible
{
public:
    using GridChildAccessible::GridChildAccessible;

    QString text(QAccessible::Text t) const override
    {
        const auto [row, col] = m_place;
        // The corner has no name; without this test it would ask the model for the header of
        // column -1.
        if (t != QAccessible::Name || (row == headers && col == headers))
            return {};
        return row == headers ? m_grid->model()->headerData(col, Qt::Horizontal).toString()
                              : m_grid->model()->headerData(row, Qt::Vertical).toString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override
    {
        const auto [row, col] = m_place;
        if (row == headers)
            return col == headers ? QAccessible::Pane : QAccessible::ColumnHeader;
        return QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

class GridCellAccessible : public GridChildAccessible, public QAccessibleTableCellInterface
{
public:
    using GridChildAccessible::GridChildAccessible;

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return index().data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
            return index().data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        // visualRect answers in viewport coordinates, while rect() has to give screen coordinates.
        const QRect cell = m_grid->visualRect(index());
        return {m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == index();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void *, since the table cell base lies at
        // another address than the object's first base.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return {tableChild({headers, m_place.second})};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return {tableChild({m_place.first, headers})};
    }
    int columnIndex() const override { return m_place.second; }
    int rowIndex() const override { return m_place.first; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    [[nodiscard]] QModelIndex index() const
    {
        // Looked up afresh on every call, as a plain QModelIndex must not be kept across changes
        // of the model.
        return m_grid->model()->index(m_place.first, m_place.second);
    }
    [[nodiscard]] QAccessibleInterface *tableChild(Place place) const;
};

// The map has no caption, no summary and no selection.
class MapGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit MapGridAccessible(MapGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~MapGridAccessible() override
    {
        // The children have no QObject whose destruction would take them out of Qt's registry, so
        // the table deletes them by id.
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The child at a place, made once and kept until the grid no longer reaches it.
    [[nodiscard]] QAccessibleInterface *childFor(Place place) const
    {
        if (const auto known = m_children.constFind(place); known != m_children.cend())
            return QAccessible::accessibleInterface(*known);
        // The cast gives both branches of the conditional one type.
        QAccessibleInterface *made =
            place.first == headers || place.second == headers
                ? static_cast<QAccessibleInterface *>(new GridHeaderAccessible(grid(), place))
                : new GridCellAccessible(grid(), place);
        // Registering hands the object over to Qt's registry, so only its id is kept here.
        m_children.insert(place, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // The extra row and column are the hidden headers: 5 rows and 3 columns give 6 × 4 = 24
    // children.
    int childCount() const override { return (rows() + 1) * (cols() + 1); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Adding headers, which is -1, turns positions counted from 0 into places. With 3 columns,
        // child 0 is the corner, and child 5 has row 5 / 4 - 1 = 0 and column 5 % 4 - 1 = 0, the
        // first cell.
        return childFor(Place{index / (cols() + 1) + headers, index % (cols() + 1) + headers});
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *ours = dynamic_cast<const GridChildAccessible *>(child);
        // isValid comes before parent(), which needs the grid alive. A child past a new edge has
        // no index either, as its number could now belong to another child.
        if (!ours || !ours->isValid() || child->parent() != this)
            return -1;
        const auto [row, col] = ours->place();
        // The reverse of child(): with 3 columns, the cell at row 0, column 0 gives 1 × 4 + 0 + 1
        // = 5.
        return (row - headers) * (cols() + 1) + col - headers;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and indexAt wants viewport ones. Beside the cells
        // the index is invalid and there is no child; the hidden headers are never found this way.
        const QModelIndex cell = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return cell.isValid() ? childFor(Place{cell.row(), cell.column()}) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = grid()->currentIndex();
        if (!grid()->hasFocus() || !current.isValid())
            return nullptr;
        return childFor(Place{current.row(), current.column()});
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Without this check childFor would make and keep a child for a place the grid lacks, and
        // -1 would yield a header.
        if (row < 0 || row >= rows() || column < 0 || column >= cols())
            return nullptr;
        return childFor(Place{row, column});
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->model()->headerData(row, Qt::Vertical).toString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return cols(); }
    int rowCount() const override { return rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // The grid grows and shrinks at its far edges only, so every cell keeps its place:
    // only the children past a new edge go.
    void modelChange(QAccessibleTableModelChangeEvent *) override
    {
        // isValid compares with the model's present size, so the counts must already be the new
        // ones here. Going from 5 rows to 3 drops rows 3 and 4 with their row headers; the column
        // headers and the corner stay. An id leaves the store together with its object, so no
        // later lookup meets a deleted child.
        m_children.removeIf([](Children::iterator child) {
            const QAccessibleInterface *known = QAccessible::accessibleInterface(child.value());
            if (known && known->isValid())
                return false;
            QAccessible::deleteAccessibleInterface(child.value());
            return true;
        });
    }

private:
    [[nodiscard]] MapGrid *grid() const { return static_cast<MapGrid *>(widget()); }
    [[nodiscard]] int rows() const { return rowsOf(*grid()); }
    [[nodiscard]] int cols() const { return colsOf(*grid()); }

    using Children = QHash<Place, QAccessible::Id>;
    // Mutable because child() and the other const lookups make children on demand.
    mutable Children m_children;
};

QAccessibleInterface *GridCellAccessible::tableChild(Place place) const
{
    // Defined down here because it needs the whole of MapGridAccessible. The unchecked cast relies
    // on the grid's interface being the one installed below.
    return static_cast<MapGridAccessible *>(parent())->childFor(place);
}

} // namespace

void installMapGridAccessible()
{
    installAccessibleFor<MapGrid, MapGridAccessible>();
}
