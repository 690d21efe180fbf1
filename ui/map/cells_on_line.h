#pragma once

#include <QPoint>
#include <QPointF>

#include <span>
#include <vector>

// The cells that the straight line from `from` to `to` passes through on the grid, as
// (column, row), in order from `from` towards `to`, each once and each next to the one
// before; where the line passes exactly through a corner, both cells beside the corner
// come before the one across it. Either point may lie off the grid: the line is cut at
// the grid's edges, and one that misses the grid passes no cell. columnEdges holds where
// each column begins and, last, where the last one ends, which is already off the grid
// (rowEdges the same for rows).
[[nodiscard]] std::vector<QPoint> cellsOnLine(QPointF from, QPointF to,
                                              std::span<const int> columnEdges,
                                              std::span<const int> rowEdges);
