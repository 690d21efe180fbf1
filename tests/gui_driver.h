#pragma once

// Drives widgets the way a person does: mouse buttons on the grid's viewport at a
// cell's rectangle, key presses and releases at the focused widget.

#include "map_grid.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>

namespace gui {

inline QPoint cellCentre(const MapGrid &grid, int row, int col)
{
    return grid.cellRect(row, col).center();
}

inline void clickCell(const MapGrid &grid, int row, int col)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
}

// The sequence the toolkit delivers for a double-click: press, release, double-click,
// release.
inline void doubleClickCell(const MapGrid &grid, int row, int col)
{
    const QPoint at = cellCentre(grid, row, col);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, grid.viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &doubleClick);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void pressAndRelease(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), key, modifiers);
}

// A key held down: the system repeats press and release pairs marked as repeats
// before the real release.
inline void holdAndRelease(Qt::Key key, const QString &text, int repeats)
{
    QWidget *target = focused();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent repeatRelease(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(target, &repeatRelease);
        QKeyEvent repeatPress(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(target, &repeatPress);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The colour a person sees in a cell: the commonest colour inside the current-cell
// frame, which is the background whatever text is drawn over it.
inline QColor cellColour(const MapGrid &grid, int row, int col)
{
    const QImage shot = grid.viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect cell = grid.cellRect(row, col).adjusted(3, 3, -3, -3);
    const QRect pixels(cell.topLeft() * ratio, cell.size() * ratio);
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    const auto commonest = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                            [](auto a, auto b) { return a.second < b.second; });
    return QColor::fromRgb(commonest->first);
}

} // namespace gui
