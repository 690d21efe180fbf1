#pragma once

// What a widget shows, pixel by pixel on the screen's own pixels, so that a test can
// measure lines and colours at any scale (QT_SCALE_FACTOR sets it for a whole run).

#include <QImage>
#include <QList>
#include <QWidget>

#include <cmath>
#include <utility>

namespace screen {

inline QImage shot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of a rectangle given in the widget's pixels.
inline QRect devicePixels(const QImage &shot, const QRect &rect)
{
    const qreal ratio = shot.devicePixelRatio();
    const QPoint from(qRound(rect.left() * ratio), qRound(rect.top() * ratio));
    const QPoint to(qRound((rect.right() + 1) * ratio), qRound((rect.bottom() + 1) * ratio));
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

// The lengths of the runs of pixels that differ from `background` along a line of
// pixels, in order.
inline QList<int> runsUnlike(const QList<QRgb> &pixels, QRgb background)
{
    QList<int> runs;
    int run = 0;
    for (QRgb pixel : pixels) {
        if (pixel != background) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0)
        runs << run;
    return runs;
}

inline QList<QRgb> row(const QImage &shot, int y, int from, int to)
{
    QList<QRgb> pixels;
    for (int x = from; x < to; ++x)
        pixels << shot.pixel(x, y);
    return pixels;
}

inline QList<QRgb> column(const QImage &shot, int x, int from, int to)
{
    QList<QRgb> pixels;
    for (int y = from; y < to; ++y)
        pixels << shot.pixel(x, y);
    return pixels;
}

// The first and last rows of dark pixels (letters) in a part of the picture, or -1.
inline std::pair<int, int> inkRows(const QImage &shot, const QRect &part)
{
    int top = -1;
    int bottom = -1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < 96) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// The contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace screen
