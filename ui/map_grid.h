#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class MapGridModel;
class MapGridView;

// The map grid: one cell per map field, each with a text and a background colour.
// Rows and columns count from 0 and there are no header rows or columns. The cell
// text and colour members act on the current cell, TextMatrix on any cell.
//
// Events:
// - Click: a left press and release; the pressed cell is current (SelChange raised if
//   it changed) before Click is raised.
// - DblClick: a double-click, after the Click of its first press and without a second.
// - KeyUp: once for each real release of a key while the grid has the focus, with the
//   key's Windows virtual-key code.
// - SelChange: whenever the current cell changes, by mouse, arrow keys or a resize;
//   never for the cell that is current at start, row 0, column 0.
class MapGrid : public QWidget
{
    Q_OBJECT

public:
    explicit MapGrid(QWidget *parent = nullptr);

    [[nodiscard]] int Rows() const;
    [[nodiscard]] int Cols() const;
    // Cells past the new edge are dropped; new cells are empty with the default
    // background. The current cell is kept inside the grid.
    void setRows(int rows);
    void setCols(int cols);
    void setColWidth(int col, int twips);

    [[nodiscard]] int Row() const;
    [[nodiscard]] int Col() const;
    [[nodiscard]] QString Text() const;
    void setText(const QString &text);
    [[nodiscard]] QString TextMatrix(int row, int col) const;
    // A Windows RGB value: red in the lowest byte, then green, then blue.
    void setCellBackColor(std::uint32_t rgb);
    void setToolTipText(const QString &text);
    void Refresh();

    // Where a cell is drawn, in the coordinates of viewport().
    [[nodiscard]] QRect cellRect(int row, int col) const;
    [[nodiscard]] QWidget *viewport() const;

signals:
    void Click();
    void DblClick();
    void KeyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    void SelChange();

private:
    void resizeKeepingCurrentCell(const std::function<void()> &resize);

    MapGridModel *m_model;
    MapGridView *m_view;
};
