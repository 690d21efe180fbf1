#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <optional>

// The map's only store: one text and one optional background colour per cell.
class MapGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Counted from 0, as the cells are.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Growing adds empty cells with the default background; shrinking drops the cells
    // past the new edge. The remaining cells keep text and colour.
    void setRowCountKeepingCells(int rows);
    void setColumnCountKeepingCells(int columns);

    [[nodiscard]] QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    // None for the default background.
    [[nodiscard]] std::optional<QColor> background(int row, int column) const;
    void setBackground(int row, int column, const QColor &colour);
    void setCell(int row, int column, const QString &text, const std::optional<QColor> &colour);

private:
    struct Cell
    {
        QString text;
        std::optional<QColor> background;
    };

    Cell &cell(int row, int column) { return m_rows[row][column]; }
    const Cell &cell(int row, int column) const { return m_rows[row][column]; }
    void cellChanged(int row, int column, const QList<int> &roles);

    QList<QList<Cell>> m_rows;
    int m_columns = 0;
};
