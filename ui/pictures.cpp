/*
 * Paints the program's pictures in code: the insect, the field tiles and the terrain. The mottled
 * tiles and the terrain blend colours by noise that depends only on coordinates and fixed seeds,
 * so repeated calls give the same picture. The terrain is built in layers: ground colours and
 * elevations first, then contours found from the elevations, then the tracks on top.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int tileSize = 20;

// A repeatable pseudo-random value in 0..1 for a lattice point.
double latticeNoise(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps on overflow, so the products below and negative coordinates are
    // well defined.
    std::uint32_t h = seed ^ (std::uint32_t(x) * 0x27D4EB2Du) ^ (std::uint32_t(y) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return double(h & 0xFFFF) / 0xFFFF;
}

// Smooth value noise: the lattice values blended across cells of the given size.
double smoothNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double fx = x / cell;
    const double fy = y / cell;
    // Rounds down, not towards zero, so the fractions below stay in 0..1 for negative coordinates
    // as well.
    const int ix = int(std::floor(fx));
    const int iy = int(std::floor(fy));
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease. With a
    // cell of 4, x = 5 lies a quarter of the way in and is weighted 0.15625.
    const auto ease = [](double t) {
        return t * t * (3 - 2 * t);
    };
    const double tx = ease(fx - ix);
    const double ty = ease(fy - iy);
    const double top = std::lerp(latticeNoise(ix, iy, seed), latticeNoise(ix + 1, iy, seed), tx);
    const double bottom =
        std::lerp(latticeNoise(ix, iy + 1, seed), latticeNoise(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

// A t of 0 gives a and 1 gives b; callers keep t within that range.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(std::lerp(a.redF(), b.redF(), t)),
                            float(std::lerp(a.greenF(), b.greenF(), t)),
                            float(std::lerp(a.blueF(), b.blueF(), t)));
}

QImage mottledTile(const QColor &dark, const QColor &light, std::uint32_t seed)
{
    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            // Soft patches four pixels wide plus a grain for each pixel. The weights add up to 1,
            // so t stays in 0..1, and the other seed keeps the grain from repeating the patches'
            // lattice values.
            const double t = 0.6 * smoothNoise(x, y, 4, seed) + 0.4 * latticeNoise(x, y, seed + 1);
            tile.setPixelColor(x, y, mix(dark, light, t));
        }
    }
    QPainter painter(&tile);
    painter.setPen(QColor(220, 0, 0));
    painter.drawRect(0, 0, tileSize - 1, tileSize - 1);
    return tile;
}

QImage impassableTile()
{
    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    tile.fill(Qt::black);
    QPainter painter(&tile);
    painter.setPen(QColor(140, 140, 140));
    painter.drawRect(0, 0, tileSize - 1, tileSize - 1);
    // A zigzag cross of mortar joints parts the square into four blocks.
    constexpr int middle = tileSize / 2;
    QPolygon horizontal, vertical;
    // Each step adds two points at one offset, and the offset alternates between 9 and 10: (1,9),
    // (2,9), (3,10), (4,10) and so on. The last step is i = 17, so the joints end at 18, just
    // inside the border at 19.
    for (int i = 1; i < tileSize - 1; i += 2) {
        horizontal << QPoint(i, middle - 1 + (i / 2) % 2)
                   << QPoint(i + 1, middle - 1 + (i / 2) % 2);
        vertical << QPoint(middle - 1 + (i / 2) % 2, i) << QPoint(middle - 1 + (i / 2) % 2, i + 1);
    }
    painter.drawPolyline(horizontal);
    painter.drawPolyline(vertical);
    return tile;
}

// The insect, drawn on a 16-unit square.
void drawInsect(QPainter &painter)
{
    // Legs and feelers come first, so that the body and head painted later cover their inner ends.
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    for (const int y : {5, 8, 11}) {
        painter.drawLine(QPointF(2, y - 1), QPointF(6, y));
        painter.drawLine(QPointF(10, y), QPointF(14, y - 1));
    }
    painter.drawLine(QPointF(6.5, 3), QPointF(5, 0.5));
    painter.drawLine(QPointF(9.5, 3), QPointF(11, 0.5));
    painter.setPen(QPen(QColor(0, 96, 0), 1));
    painter.setBrush(QColor(0, 170, 0));
    painter.drawEllipse(QRectF(4.5, 5.5, 7, 9.5));
    painter.drawEllipse(QRectF(5.5, 2.5, 5, 4));
    painter.drawLine(QPointF(8, 7), QPointF(8, 14.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 0));
    painter.drawRect(QRectF(6, 3, 1.5, 1.5));
    painter.drawRect(QRectF(8.5, 3, 1.5, 1.5));
}

// Cuts heights of 0..1 into bands and marks a pixel whose band differs from that of its right or
// lower neighbour: 0.33 is in band 2 and 0.34 in band 3, so a line runs between them. The heights
// must be stored row by row, one for each pixel of the picture. The last row and column serve only
// as neighbours.
void drawContours(QImage &picture, const std::vector<double> &height)
{
    const QColor contour(130, 80, 30);
    for (int y = 0; y + 1 < picture.height(); ++y) {
        for (int x = 0; x + 1 < picture.width(); ++x) {
            const auto level = [&](int px, int py) {
                return int(height[py * picture.width() + px] * 9);
            };
            if (level(x, y) != level(x + 1, y) || level(x, y) != level(x, y + 1))
                picture.setPixelColor(x, y, contour);
        }
    }
}

void drawTracks(QImage &picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    // Both tracks start and end outside the 200 by 161 picture, so they run off its edges instead
    // of stopping short.
    QPainterPath road(QPointF(-5, 120));
    road.cubicTo(QPointF(60, 90), QPointF(110, 150), QPointF(205, 70));
    painter.drawPath(road);
    painter.setPen(QPen(Qt::black, 1));
    QPainterPath path(QPointF(40, -5));
    path.cubicTo(QPointF(70, 50), QPointF(30, 100), QPointF(90, 166));
    painter.drawPath(path);
}

} // namespace

QImage insectImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the insect is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // At 16 pixels one drawing unit is one pixel, and the lines are left unsmoothed.
    painter.setRenderHint(QPainter::Antialiasing, size > 16);
    painter.scale(size / 16.0, size / 16.0);
    drawInsect(painter);
    return image;
}

QIcon insectIcon()
{
    QIcon icon;
    // Drawn anew at each size, so the larger ones are not blown up from a small picture.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(insectImage(size)));
    return icon;
}

QImage fieldTile(int fieldType)
{
    switch (fieldType) {
    case 0:
        return mottledTile(QColor(40, 110, 20), QColor(120, 190, 60), 11);
    case 1:
        return mottledTile(QColor(90, 70, 20), QColor(150, 140, 40), 23);
    case 2:
        return mottledTile(QColor(150, 150, 150), QColor(215, 215, 210), 37);
    case 3:
        return impassableTile();
    }
    // Any other number gives a null image.
    return {};
}

QImage terrainPicture()
{
    constexpr int width = 200;
    constexpr int height = 161;
    QImage picture(width, height, QImage::Format_RGB32);
    const QColor openLand(235, 165, 80);
    const QColor forest(120, 175, 70);
    std::vector<double> elevation(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Broad hills with smaller ones on them. The weights add up to 1, which keeps the
            // height in the 0..1 that drawContours expects.
            elevation[y * width + x] =
                0.7 * smoothNoise(x, y, 48, 5) + 0.3 * smoothNoise(x, y, 16, 6);
            const double vegetation = smoothNoise(x, y, 24, 7);
            const double grain = 0.08 * latticeNoise(x, y, 8);
            // Vegetation above 0.62 makes forest, the rest is open land. The grain mixes in at
            // most 8 percent of the other colour, so the two areas stay distinct.
            picture.setPixelColor(x, y,
                                  vegetation > 0.62 ? mix(forest, openLand, grain)
                                                    : mix(openLand, forest, grain));
        }
    }
    drawContours(picture, elevation);
    drawTracks(picture);
    return picture;
}
