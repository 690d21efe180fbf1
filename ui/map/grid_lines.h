#pragma once

class QColor;
class QPainter;
class QRect;
class QTableView;

// The map's lines in whole device pixels, so that every grid line is equally wide at
// any scale. The view must not draw its own grid: these lines take the last pixel
// column and row of every cell, where the view's own grid would be.
void drawGridLines(QPainter &painter, const QTableView &view);

// A frame two lines wide inside a cell's grid lines.
void drawCellFrame(QPainter &painter, const QRect &cell, const QColor &colour);
