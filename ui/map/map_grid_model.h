#pragma once

#include <QAbstractTableModel>
#include <QList>

// The grid's cells: one text each. A cell's background is its field type's colour, or
// white for a text of no field type; its text's colour is readable on that.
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

    // Growing adds empty cells; shrinking drops the cells past the new edge. The
    // remaining cells keep their texts.
    void setRowCountKeepingCells(int rows);
    void setColumnCountKeepingCells(int columns);

    [[nodiscard]] QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

private:
    QList<QList<QString>> m_rows;
    int m_columns = 0;
};
