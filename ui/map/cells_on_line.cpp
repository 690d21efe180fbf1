#include "cells_on_line.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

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

// Where along the line (0 at its start, 1 at its end) it runs between two points.
struct Stretch
{
    qreal from = 0;
    qreal to = 1;
};

// Shortens the stretch to where start + t × length lies between the first edge and the
// last, both included; false when nothing is left.
bool keepBetween(Stretch &stretch, std::span<const int> edges, qreal start, qreal length)
{
    if (length == 0)
        return start >= edges.front() && start <= edges.back();
    const auto [low, high] =
        std::minmax({(edges.front() - start) / length, (edges.back() - start) / length});
    stretch.from = std::max(stretch.from, low);
    stretch.to = std::min(stretch.to, high);
    return stretch.from <= stretch.to;
}

// The part of the line on the grid. The last edges lie off the grid, so a line that runs
// only along one of them misses it: such a line, and only such, has its middle there.
std::optional<std::pair<QPointF, QPointF>> partOnGrid(QPointF from, QPointF to,
                                                      std::span<const int> columnEdges,
                                                      std::span<const int> rowEdges)
{
    const QPointF length = to - from;
    Stretch stretch;
    if (!keepBetween(stretch, columnEdges, from.x(), length.x()) ||
        !keepBetween(stretch, rowEdges, from.y(), length.y()))
        return std::nullopt;
    const QPointF middle = from + (stretch.from + stretch.to) / 2 * length;
    if (middle.x() >= columnEdges.back() || middle.y() >= rowEdges.back())
        return std::nullopt;
    return std::pair(from + stretch.from * length, from + stretch.to * length);
}

// The walk itself, for a line whose ends both lie on the grid.
std::vector<QPoint> walk(QPointF from, QPointF to, std::span<const int> columnEdges,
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

} // namespace

std::vector<QPoint> cellsOnLine(QPointF from, QPointF to, std::span<const int> columnEdges,
                                std::span<const int> rowEdges)
{
    const auto part = partOnGrid(from, to, columnEdges, rowEdges);
    if (!part)
        return {};
    return walk(part->first, part->second, columnEdges, rowEdges);
}
