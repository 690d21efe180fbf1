#pragma once

#include <QAccessible>
#include <QPointF>
#include <QSet>
#include <QTableView>

#include <cstdint>
#include <vector>

class MapGridModel;

// The map grid: one cell per map field, each with a text, shown on its field type's
// colour. Rows and columns count from 0 and there are no header rows or columns. Text
// acts on the current cell, TextMatrix on any cell. Keys never edit or search cells.
//
// Events:
// - Click: a left press and release over the grid; the pressed cell is current
//   (SelChange raised if it changed) before Click is raised. Also once for each cell a
//   stroke paints, with that cell current.
// - strokeStarted, strokeFinished: a stroke is a left press on a cell that moves on to
//   another cell while the button is held. It paints the pressed cell and every cell the
//   pointer passes over, each once, none skipped however fast the pointer moves, up to
//   the grid's edge where it leaves; off the grid it pauses and goes on from where the
//   pointer comes back over the edge. It ends on the release, wherever that is, which
//   then raises no Click.
// - ShiftClick: as Click, for a left press with Shift held; it starts no stroke.
// - RightClick: a right press and release over the grid, no left button held; the
//   pressed cell is current before it is raised.
// - DblClick: a double-click, after the Click of its first press and without a second.
//   With Shift held, or with the right button, the second press counts as a new one.
// - KeyUp: once for each real release of a key while the grid has the focus, with the
//   key's Windows virtual-key code; a held key is released once. Once the grid has the
//   focus back with its window, a key pressed before, in another window, raises none.
// - SelChange: whenever the current cell changes, by mouse, arrow keys or a resize;
//   never for the cell that is current at start, row 0, column 0.
// A screen reader hears a cell's new name and description whenever the model says they
// changed.
class MapGrid : public QTableView
{
    Q_OBJECT

public:
    explicit MapGrid(QWidget *parent = nullptr);

    [[nodiscard]] int Rows() const;
    [[nodiscard]] int Cols() const;
    // Cells past the new edge are dropped; new cells are empty. The current cell is kept
    // inside the grid.
    void setRows(int rows);
    void setCols(int cols);
    void setColWidth(int col, int twips);

    [[nodiscard]] int Row() const;
    [[nodiscard]] int Col() const;
    // Makes the cell current, raising SelChange when that moves the current cell.
    void setCurrentCell(int row, int col);
    [[nodiscard]] QString Text() const;
    void setText(const QString &text);
    [[nodiscard]] QString TextMatrix(int row, int col) const;
    // Sets any cell's text; the current cell stays where it is.
    void setTextMatrix(int row, int col, const QString &text);
    void setToolTipText(const QString &text);
    void Refresh();

    // Where a cell is drawn, in the coordinates of viewport().
    [[nodiscard]] QRect cellRect(int row, int col) const;

signals:
    void Click();
    void ShiftClick();
    void RightClick();
    void strokeStarted();
    void strokeFinished();
    void DblClick();
    void KeyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    void SelChange();

protected:
    // Input (map_grid_input.cpp).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

    void paintEvent(QPaintEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;

private:
    // The click that a release over the grid raises, set by the press.
    enum class PendingClick : std::uint8_t
    {
        None,
        Left,
        Shift,
        Right
    };

    [[nodiscard]] static PendingClick clickOf(const QMouseEvent &press);
    void pressCell(const QMouseEvent *event);
    bool makeCellUnderPointerCurrent(const QMouseEvent *event);
    // The cells, as (column, row), on the straight line between two points, cut at the
    // grid's edges.
    [[nodiscard]] std::vector<QPoint> cellsBetween(QPointF from, QPointF to) const;
    void dragTo(QPointF at);
    void startStroke();
    void paintInStroke(QPoint cell);
    void finishStroke();
    void announceCellChange(const QModelIndex &cell, QAccessible::Event change);

    MapGridModel *m_model;
    PendingClick m_pendingClick = PendingClick::None;
    // The last press's cell, where the pointer last was since, on the grid or off it,
    // whether a stroke is on and the cells it has painted.
    QPoint m_pressedCell;
    QPointF m_dragPoint;
    bool m_stroking = false;
    QSet<QPoint> m_strokeCells;
    // Whether the focus came with the window, the keys pressed on the grid since, and
    // those still held down since before, in another window.
    bool m_focusCameWithWindow = false;
    QSet<int> m_keysPressedHere;
    QSet<int> m_keysPressedElsewhere;
};
