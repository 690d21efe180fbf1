#include "cells_on_line.h"

#include <algorithm>
#include <limits>

namespace {

// The cell that holds the point: the last one that begins at or before it.
int cellAt(std::span<const int> edges, qreal at)
{
    const auto after = std::upper_bound(edges.begin(), edges.end() - 1, at);
    return std::clamp(int(after - edges.begin()) - 1, 0, int(edges.size()) - 2);
}

int sign(int n)
{
    return (n > 0) - (n < 0);
}

// How far along the line (0 at its start, 1 at its end) it leaves the cell for the
// next one towards the last; never, once it is in the last one. Stepping only towards
// the last cell, the walk ends there whatever rounding does to the crossings.
qreal leaving(std::span<const int> edges, int cell, int last, qreal start, qreal length)
{
    if (cell == last)
        return std::numeric_limits<qreal>::infinity();
    return (edges[last > cell ? cell + 1 : cell] - start) / length;
}

} // namespace

std::vector<QPoint> cellsOnLine(QPointF from, QPointF to, std::span<const int> columnEdges,
                                std::span<const int> rowEdges)
{
    QPoint cell(cellAt(columnEdges, from.x()), cellAt(rowEdges, from.y()));
    const QPoint last(cellAt(columnEdges, to.x()), cellAt(rowEdges, to.y()));
    const QPoint step(sign(last.x() - cell.x()), sign(last.y() - cell.y()));
    std::vector<QPoint> cells{cell};
    while (cell != last) {
        const qreal acrossColumn =
            leaving(columnEdges, cell.x(), last.x(), from.x(), to.x() - from.x());
        const qreal acrossRow = leaving(rowEdges, cell.y(), last.y(), from.y(), to.y() - from.y());
        if (acrossColumn == acrossRow) {
            cells.push_back(cell + QPoint(step.x(), 0));
            cells.push_back(cell + QPoint(0, step.y()));
            cell += step;
        } else if (acrossColumn < acrossRow) {
            cell.rx() += step.x();
        } else {
            cell.ry() += step.y();
        }
        cells.push_back(cell);
    }
    return cells;
}
