#pragma once

// Drives widgets the way a person does. Mouse and keys go in at the window, so that
// the toolkit routes them as it routes a real user's: to the widget under the pointer,
// a release to the widget where its press went down, keys to the focused widget.

#include "map/map_grid.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace gui {

inline QWindow *windowOf(const QWidget &widget)
{
    return widget.window()->windowHandle();
}

inline QPoint inWindow(const QWidget &widget, QPoint at)
{
    return widget.mapTo(widget.window(), at);
}

inline void press(const QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void release(const QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void click(const QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void click(const QWidget &widget)
{
    click(widget, widget.rect().center());
}

// A left click with Shift held through it: the key goes down before the press and comes
// up after the release, at the widget with the focus.
inline void shiftClick(const QWidget &widget, QPoint at)
{
    QWindow *window = windowOf(widget);
    QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, inWindow(widget, at));
    QTest::keyRelease(window, Qt::Key_Shift);
}

// The toolkit delivers press, release, double-click, release.
inline void doubleClick(const QWidget &widget, QPoint at)
{
    QTest::mouseDClick(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, at));
}

// A double-click whose second press lands a few pixels from the first, which the
// toolkit pairs however close to a field's edge they are: press, release, press,
// double-click, release. QTest's clicks lie too far apart in time to be paired, so the
// double-click itself is sent as the toolkit sends it.
inline void doubleClickAcross(const QWidget &widget, QPoint first, QPoint second)
{
    click(widget, first);
    press(widget, second);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, second, widget.mapToGlobal(second),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(const_cast<QWidget *>(&widget), &doubleClick);
    release(widget, second);
}

inline QPoint cellCentre(const MapGrid &grid, int row, int col)
{
    return grid.cellRect(row, col).center();
}

inline void clickCell(const MapGrid &grid, int row, int col)
{
    click(*grid.viewport(), cellCentre(grid, row, col));
}

inline void shiftClickCell(const MapGrid &grid, int row, int col)
{
    shiftClick(*grid.viewport(), cellCentre(grid, row, col));
}

inline void rightClickCell(const MapGrid &grid, int row, int col)
{
    click(*grid.viewport(), cellCentre(grid, row, col), Qt::RightButton);
}

inline void doubleClickCell(const MapGrid &grid, int row, int col)
{
    doubleClick(*grid.viewport(), cellCentre(grid, row, col));
}

// A point of the grid's window given in fields, (column, row): (2.5, 1.5) is the
// middle of the field in row 1, column 2. Points off the map lie beyond its edge as far
// as fields of the edge's size: (-1, 1.5) one field left of row 1, (2.5, 10.1) a tenth
// of a field below column 2 of a map with 10 rows.
inline QPoint fieldPoint(const MapGrid &grid, QPointF at)
{
    const int col = std::clamp(int(std::floor(at.x())), 0, grid.Cols() - 1);
    const int row = std::clamp(int(std::floor(at.y())), 0, grid.Rows() - 1);
    const QRect field = grid.cellRect(row, col);
    const QPointF within = at - QPointF(col, row);
    return inWindow(*grid.viewport(),
                    field.topLeft() +
                        QPointF(within.x() * field.width(), within.y() * field.height()).toPoint());
}

// Presses the button at the first point and moves to each next one with the button
// held, as fast as the pointer may jump.
inline void pressAndMove(const MapGrid &grid, const QList<QPointF> &path,
                         Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *window = windowOf(grid);
    QTest::mousePress(window, button, {}, fieldPoint(grid, path.first()));
    for (QPointF to : path.sliced(1))
        QTest::mouseMove(window, fieldPoint(grid, to));
}

// pressAndMove, then lets go at the last point.
inline void drag(const MapGrid &grid, const QList<QPointF> &path,
                 Qt::MouseButton button = Qt::LeftButton)
{
    pressAndMove(grid, path, button);
    QTest::mouseRelease(windowOf(grid), button, {}, fieldPoint(grid, path.last()));
}

// Moves over the grid to each point with only these buttons held, as after a release of
// the left one that went to another window. QTest would still report its own pressed
// button held, so the moves are sent through the toolkit's delivery to the grid, which
// drops a move with no button held, as the grid does not track the mouse.
inline void moveHolding(const MapGrid &grid, const QList<QPointF> &path, Qt::MouseButtons buttons)
{
    QWidget &viewport = *grid.viewport();
    for (QPointF to : path) {
        const QPointF at = viewport.mapFrom(viewport.window(), fieldPoint(grid, to));
        QMouseEvent move(QEvent::MouseMove, at, viewport.mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(&viewport, &move);
    }
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void pressAndRelease(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(windowOf(*focused()), key, modifiers);
}

// Types each character as a key that produces it, Czech letters included; a character
// outside the BMP (an emoji) comes as one key with both halves of its pair, as a
// keyboard or an input method sends it.
inline void typeText(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const Qt::Key key = length == 2 ? Qt::Key_unknown : Qt::Key(text[i].toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, focused(), key, text.mid(i, length), {});
        i += length;
    }
}

// Turns the mouse wheel over the widget by whole notches, away from the user when
// notches is positive. A real turn goes to the widget under the pointer and on up
// through its parents until one takes it; an event sent from a test stops at the first
// widget, so the walk up is done here.
inline void wheel(const QWidget &widget, int notches)
{
    const QPoint centre = widget.rect().center();
    const QPoint global = widget.mapToGlobal(centre);
    QWidget *target = widget.childAt(centre);
    if (!target)
        target = const_cast<QWidget *>(&widget);
    for (; target; target = target->parentWidget()) {
        const QPoint at = target->mapFromGlobal(global);
        QWheelEvent event(at, global, {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.setAccepted(false);
        QApplication::sendEvent(target, &event);
        if (event.isAccepted())
            return;
    }
}

// A key held down: the system repeats press and release pairs, marked as repeats.
inline void holdDown(Qt::Key key, const QString &text, int repeats)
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
}

inline void letGo(Qt::Key key, const QString &text)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused(), &release);
}

inline void holdAndRelease(Qt::Key key, const QString &text, int repeats)
{
    holdDown(key, text, repeats);
    letGo(key, text);
}

// Presses Tab until the widget has the focus, as a keyboard user gets there.
inline bool tabTo(const QWidget &widget)
{
    for (int i = 0; i < 30 && focused() != &widget; ++i)
        pressAndRelease(Qt::Key_Tab);
    return focused() == &widget;
}

// The colour a person sees in a cell of the grid's picture: the commonest colour inside
// the current-cell frame, which is the background whatever text is drawn over it.
inline QColor cellColour(const QImage &shot, const MapGrid &grid, int row, int col)
{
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

inline QColor cellColour(const MapGrid &grid, int row, int col)
{
    return cellColour(grid.viewport()->grab().toImage(), grid, row, col);
}

} // namespace gui
