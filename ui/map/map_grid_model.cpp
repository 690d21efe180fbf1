/*
 * Keeps one text per cell and works out a cell's colours and spoken words from that text each time
 * a view asks for them. No colour is stored, so setText replaces the string and then names the
 * roles that views must read again. Each row in m_rows holds m_columns strings; the two resize
 * methods keep that true and announce their changes to views between Qt's begin and end calls.
 */
#include "map_grid_model.h"

#include "cell_text.h"
#include "drawing/readable_text.h"
#include "field_types.h"
#include "spoken_field.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// Only the first piece of the split text decides the colour; the unit and count have no say in it.
QColor backgroundOf(const QString &text)
{
    const std::optional<int> type = fieldTypeOf(splitCellTextViews(text)[0]);
    if (!type)
        return Qt::white;
    const FieldType &look = fieldTypes[*type];
    return QColor(look.red, look.green, look.blue);
}

} // namespace

int MapGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MapGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant MapGridModel::data(const QModelIndex &index, int role) const
{
    // Refuses an invalid, out-of-range or foreign index, so the list lookup below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QString &text = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::BackgroundRole:
        return backgroundOf(text);
    case Qt::ForegroundRole:
        return readableTextColour(backgroundOf(text));
    case Qt::AccessibleTextRole:
        // One arg call fills all three places, so a "%1" typed into a cell is not taken for a
        // placeholder.
        return u"řádek %1, sloupec %2: %3"_s.arg(
            QString::number(index.row()), QString::number(index.column()), spokenField(text));
    case Qt::AccessibleDescriptionRole:
        return text; // what will be saved, nothing of it left out
    default:
        return {};
    }
}

// The headers are hidden, yet a screen reader reads them: they count as the cells do.
QVariant MapGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return QString::number(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void MapGridModel::setRowCountKeepingCells(int rows)
{
    const int current = rowCount();
    if (rows > current) {
        // Qt wants the first and last new row, before the list changes: going from 5 to 8 rows
        // announces 5 to 7.
        beginInsertRows({}, current, rows - 1);
        m_rows.resize(rows, QList<QString>(m_columns));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows({}, rows, current - 1);
        m_rows.resize(rows);
        endRemoveRows();
    }
}

void MapGridModel::setColumnCountKeepingCells(int columns)
{
    // Kept apart because m_columns is overwritten before the matching end call is chosen.
    const int current = m_columns;
    if (columns > current)
        beginInsertColumns({}, current, columns - 1);
    else if (columns < current)
        beginRemoveColumns({}, columns, current - 1);
    else
        return;
    m_columns = columns;
    for (QList<QString> &row : m_rows)
        row.resize(columns);
    if (columns > current)
        endInsertColumns();
    else
        endRemoveColumns();
}

QString MapGridModel::text(int row, int column) const
{
    // Unlike data(), this checks no range: the caller must name a cell inside the grid.
    return m_rows[row][column];
}

// The cell's name and description tell its text, and its colours follow from it.
void MapGridModel::setText(int row, int column, const QString &text)
{
    m_rows[row][column] = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed,
                     {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole,
                      Qt::BackgroundRole, Qt::ForegroundRole});
}
