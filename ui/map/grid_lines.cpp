/*
 * Paints a table's grid lines and the frame of one cell. Section ends come from the headers in
 * viewport pixels, DevicePixels turns them into device positions, and the lines are filled there
 * as plain rectangles. Both drawing functions work on a painter the caller has already opened.
 */
#include "grid_lines.h"

#include "drawing/device_pixels.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOption>
#include <QTableView>

namespace {

// The far edge of every section, in viewport pixels.
QList<int> sectionEnds(const QHeaderView &header)
{
    QList<int> ends;
    for (int i = 0; i < header.count(); ++i)
        ends << header.sectionViewportPosition(i) + header.sectionSize(i);
    return ends;
}

QColor gridLineColour(const QTableView &view)
{
    QStyleOption option;
    option.initFrom(&view);
    return QColor::fromRgba(
        QRgb(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)));
}

} // namespace

void drawGridLines(QPainter &painter, const QTableView &view)
{
    const QList<int> columnEnds = sectionEnds(*view.horizontalHeader());
    const QList<int> rowEnds = sectionEnds(*view.verticalHeader());
    // Without a row or a column there is no last end to read below.
    if (columnEnds.isEmpty() || rowEnds.isEmpty())
        return;
    const DevicePixels device(painter);
    const int line = device.lineWidth();
    const QColor colour = gridLineColour(view);
    const QPoint origin =
        device.boundary({view.columnViewportPosition(0), view.rowViewportPosition(0)});
    const QPoint end = device.boundary({columnEnds.last(), rowEnds.last()});
    for (const int x : columnEnds) {
        const int right = device.boundary({x, 0}).x();
        device.fill({right - line, origin.y(), line, end.y() - origin.y()}, colour);
    }
    for (const int y : rowEnds) {
        const int bottom = device.boundary({0, y}).y();
        device.fill({origin.x(), bottom - line, end.x() - origin.x(), line}, colour);
    }
}

void drawCellFrame(QPainter &painter, const QRect &cell, const QColor &colour)
{
    const DevicePixels device(painter);
    const int line = device.lineWidth();
    // The grid lines take the right and bottom of the cell, so the frame gives up one line's width
    // there.
    device.drawFrame(device.pixels(cell).adjusted(0, 0, -line, -line), 2, colour);
}
