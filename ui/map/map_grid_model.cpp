#include "map_grid_model.h"

#include "drawing/readable_text.h"
#include "spoken_field.h"

using namespace Qt::StringLiterals;

int MapGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MapGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant MapGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Cell &c = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::BackgroundRole:
        return c.background ? QVariant(*c.background) : QVariant();
    case Qt::ForegroundRole:
        return c.background ? QVariant(readableTextColour(*c.background)) : QVariant();
    case Qt::AccessibleTextRole:
        return u"řádek %1, sloupec %2: %3"_s.arg(
            QString::number(index.row()), QString::number(index.column()), spokenField(c.text));
    case Qt::AccessibleDescriptionRole:
        return c.text; // what will be saved, nothing of it left out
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
        beginInsertRows({}, current, rows - 1);
        m_rows.resize(rows, QList<Cell>(m_columns));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows({}, rows, current - 1);
        m_rows.resize(rows);
        endRemoveRows();
    }
}

void MapGridModel::setColumnCountKeepingCells(int columns)
{
    const int current = m_columns;
    if (columns > current)
        beginInsertColumns({}, current, columns - 1);
    else if (columns < current)
        beginRemoveColumns({}, columns, current - 1);
    else
        return;
    m_columns = columns;
    for (QList<Cell> &row : m_rows)
        row.resize(columns);
    if (columns > current)
        endInsertColumns();
    else
        endRemoveColumns();
}

QString MapGridModel::text(int row, int column) const
{
    return cell(row, column).text;
}

void MapGridModel::setText(int row, int column, const QString &text)
{
    cell(row, column).text = text;
    // The cell's name and description tell its text.
    cellChanged(row, column,
                {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

std::optional<QColor> MapGridModel::background(int row, int column) const
{
    return cell(row, column).background;
}

void MapGridModel::setBackground(int row, int column, const QColor &colour)
{
    cell(row, column).background = colour;
    // The text's colour is chosen to be readable on the background.
    cellChanged(row, column, {Qt::BackgroundRole, Qt::ForegroundRole});
}

void MapGridModel::setCell(int row, int column, const QString &text,
                           const std::optional<QColor> &colour)
{
    cell(row, column) = {.text = text, .background = colour};
    cellChanged(row, column,
                {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole,
                 Qt::BackgroundRole, Qt::ForegroundRole});
}

void MapGridModel::cellChanged(int row, int column, const QList<int> &roles)
{
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, roles);
}
