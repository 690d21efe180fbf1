/*
 * Switches a painter to device-pixel coordinates and draws frames and framed pictures in them. The
 * constructor saves the painter's state and the destructor restores it, so saves made in between
 * must be balanced before the object goes. Layout rectangles first pass through pixels(), and its
 * result is what fill() and drawFrame() take.
 */
#include "device_pixels.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <qdrawutil.h>

// m_lineWidth is worked out from m_toDevice, so the two must stay declared in that order. A scale
// of 1.75 gives 1, a scale of 2.5 gives 2.
DevicePixels::DevicePixels(QPainter &painter)
    : m_painter(painter), m_toDevice(painter.deviceTransform()),
      m_lineWidth(qMax(1, qFloor(m_toDevice.m11())))
{
    painter.save();
    // What the painter adds beyond its world transform (the widget's offset and the
    // screen's scale) is undone, so integer coordinates are device pixels.
    painter.setWorldTransform(m_toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

DevicePixels::~DevicePixels()
{
    m_painter.restore();
}

QPoint DevicePixels::boundary(QPoint layout) const
{
    return m_toDevice.map(QPointF(layout)).toPoint();
}

QRect DevicePixels::pixels(const QRect &layout) const
{
    const QPoint from = boundary(layout.topLeft());
    // The far corner is built from the size because QRect::bottomRight() lies one short of the
    // edge. At scale 1.5, layout column 1 covers 2 to 3 and column 2 covers 3 to 5.
    const QPoint to = boundary(layout.topLeft() + QPoint(layout.width(), layout.height()));
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

void DevicePixels::fill(const QRect &pixels, const QColor &colour) const
{
    m_painter.fillRect(pixels, colour);
}

void DevicePixels::drawFrame(const QRect &pixels, int lines, const QColor &colour) const
{
    const int width = lines * m_lineWidth;
    // The sides fill only what the top and bottom lines leave, so a translucent colour is not laid
    // twice on the corners.
    const int inside = pixels.height() - 2 * width;
    fill({pixels.left(), pixels.top(), pixels.width(), width}, colour);
    fill({pixels.left(), pixels.bottom() - width + 1, pixels.width(), width}, colour);
    fill({pixels.left(), pixels.top() + width, width, inside}, colour);
    fill({pixels.right() - width + 1, pixels.top() + width, width, inside}, colour);
}

void drawCrispFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    const DevicePixels device(painter);
    device.drawFrame(device.pixels(rect), 1, colour);
}

void drawFramedPicture(QPainter &painter, const QRect &rect, const QImage &picture)
{
    const DevicePixels device(painter);
    const int line = device.lineWidth();
    qDrawBorderPixmap(&painter, device.pixels(rect), QMargins(line, line, line, line),
                      QPixmap::fromImage(picture), picture.rect(), QMargins(1, 1, 1, 1));
}
