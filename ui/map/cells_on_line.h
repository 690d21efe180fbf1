#pragma once

#include <QPoint>
#include <QPointF>

#include <span>
#include <vector>

// The cells that the straight line from `from` to `to` passes through, as (column, row),
// in order from the cell of `from` to the cell of `to`, each once and each next to the
// one before; where the line passes exactly through a corner, both cells beside the
// corner come before the one across it. columnEdges holds where each column begins and,
// last, where the last one ends (rowEdges the same for rows); both points lie within.
[[nodiscard]] std::vector<QPoint> cellsOnLine(QPointF from, QPointF to,
                                              std::span<const int> columnEdges,
                                              std::span<const int> rowEdges);
