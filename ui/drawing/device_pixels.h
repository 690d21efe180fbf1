#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QImage;
class QPainter;

// Paints in the surface's own pixels while it lives, so that lines stay crisp at any
// scale. Rectangles in layout pixels are rounded to the nearest device-pixel
// boundaries, so neighbours share an edge, and a line one layout pixel wide is
// lineWidth() device pixels wide, the same for every line at one scale.
class DevicePixels
{
public:
    explicit DevicePixels(QPainter &painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    // 1 below a scale of 2, then the whole part of the scale.
    [[nodiscard]] int lineWidth() const { return m_lineWidth; }
    // The device-pixel boundary nearest to a point in layout pixels.
    [[nodiscard]] QPoint boundary(QPoint layout) const;
    // The device pixels between the boundaries nearest to a rectangle's edges.
    [[nodiscard]] QRect pixels(const QRect &layout) const;

    void fill(const QRect &pixels, const QColor &colour) const;
    // A frame of `lines` line widths along the inside of pixels.
    void drawFrame(const QRect &pixels, int lines, const QColor &colour) const;

private:
    QPainter &m_painter;
    QTransform m_toDevice;
    int m_lineWidth;
};

// A one-pixel frame along the inside of rect, in whole device pixels.
void drawCrispFrame(QPainter &painter, const QRect &rect, const QColor &colour);

// The picture stretched over rect: its outermost ring of pixels, its frame, becomes a
// crisp one-pixel frame, and its inside is scaled nearest-neighbour.
void drawFramedPicture(QPainter &painter, const QRect &rect, const QImage &picture);
