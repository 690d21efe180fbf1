/*
 * Draws the insect icon, the field tiles and the terrain in code. Three of the tiles and the
 * terrain get their pixels from hashed lattice noise by way of paintedPixels, and a QPainter then
 * adds borders or tracks on top. The insect comes from insectPixels where that has a frame and is
 * otherwise drawn as scaled shapes. The noise seeds are constants, so each run gives the same
 * noise.
 */
#include "pictures.h"

#include "insect_pixels.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <vector>

namespace {

constexpr int tileSize = 20;

// A repeatable pseudo-random value in 0..1 for a lattice point.
double latticeNoise(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic may wrap here without harm. The two multipliers differ so that (1, 2)
    // and (2, 1) do not start from the same hash.
    std::uint32_t h = seed ^ (std::uint32_t(x) * 0x27D4EB2Du) ^ (std::uint32_t(y) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return double(h & 0xFFFF) / 0xFFFF;
}

double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

// Smooth value noise over a picture: lattice values, one per cell corner, blended
// across cells of the given size. The lattice and the blending weights along each
// axis are worked out once per picture, as start-up draws these pictures.
class SmoothNoise
{
public:
    // The 2 extra columns and rows give at() a right and a lower neighbour in the last cell. For
    // width 20 and cell 4 there are 5 + 2 = 7 columns; pixel 19 lies in cell 4 and reads columns 4
    // and 5.
    SmoothNoise(int width, int height, int cell, std::uint32_t seed)
        : m_columns(width / cell + 2), m_lattice(m_columns * (height / cell + 2)),
          m_xs(steps(width, cell)), m_ys(steps(height, cell))
    {
        for (std::size_t i = 0; i < m_lattice.size(); ++i)
            m_lattice[i] = latticeNoise(int(i % m_columns), int(i / m_columns), seed);
    }

    // Blends the four lattice values round the pixel, first along the upper and lower edge, then
    // between them. The coordinates are not checked and must lie inside the size given to the
    // constructor.
    [[nodiscard]] double at(int x, int y) const
    {
        const Step &across = m_xs[x];
        const Step &down = m_ys[y];
        const double *top = &m_lattice[down.cell * m_columns + across.cell];
        const double *bottom = top + m_columns;
        return lerp(lerp(top[0], top[1], across.weight), lerp(bottom[0], bottom[1], across.weight),
                    down.weight);
    }

private:
    struct Step
    {
        int cell;
        double weight;
    };

    static std::vector<Step> steps(int length, int cell)
    {
        std::vector<Step> result(length);
        for (int i = 0; i < length; ++i) {
            const double t = double(i % cell) / cell;
            // The curve is flat at both ends, so no crease shows where cells meet. With cell 4 the
            // weights are 0, 0.15625, 0.5 and 0.84375.
            result[i] = {i / cell, t * t * (3 - 2 * t)};
        }
        return result;
    }

    // Must stay declared before m_lattice, whose size is computed from it: members are initialised
    // in the order of declaration.
    int m_columns;
    std::vector<double> m_lattice;
    std::vector<Step> m_xs;
    std::vector<Step> m_ys;
};

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int from, int to) {
        // Adding 0.5 makes the cut to int round to nearest: from 40 to 120 at 0.26 is 60.8, stored
        // as 61. This needs t within 0..1, where the sum is not negative.
        return int(from + (to - from) * t + 0.5);
    };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Fills an opaque picture pixel by pixel; start-up draws these, so this writes the
// scan lines directly.
template<typename PixelAt> QImage paintedPixels(int width, int height, PixelAt pixelAt)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = pixelAt(x, y);
    }
    return picture;
}

QImage mottledTile(QRgb dark, QRgb light, std::uint32_t seed)
{
    const SmoothNoise patches(tileSize, tileSize, 4, seed);
    QImage tile = paintedPixels(tileSize, tileSize, [&](int x, int y) {
        // The shares add up to 1, which keeps mix() within its range. Patches of 4 pixels give the
        // blotches, the unblended noise a grain on each pixel.
        return mix(dark, light, 0.6 * patches.at(x, y) + 0.4 * latticeNoise(x, y, seed + 1));
    });
    QPainter painter(&tile);
    painter.setPen(QColor(220, 0, 0));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the 1 less
    // puts them on pixel 19, the last one.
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
    for (int i = 1; i < tileSize - 1; i += 2) {
        // (i / 2) % 2 alternates between 0 and 1, so the joint steps between pixels 9 and 10 every
        // two pixels: i = 1 gives 9, i = 3 gives 10. The last i is 17, so the points end at 18,
        // inside the border.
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

void drawTracks(QImage &picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    // Both tracks start and end outside the 200 by 161 picture, so their ends are cut off by its
    // edges.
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
    if (QImage pixels = insectPixels(size); !pixels.isNull())
        return pixels;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the insect leaves much of the square unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the shapes: at size 32 a line of width 1 becomes 2 pixels wide.
    painter.scale(size / 16.0, size / 16.0);
    drawInsect(painter);
    return image;
}

QIcon insectIcon()
{
    QIcon icon;
    // The sizes a window's title bar and task bar use, at up to twice the scale.
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(insectImage(size)));
    return icon;
}

QImage fieldTile(int fieldType)
{
    switch (fieldType) {
    case 0:
        // The seeds lie more than 1 apart because mottledTile also uses seed + 1; neighbouring
        // seeds would share a noise between two tiles.
        return mottledTile(qRgb(40, 110, 20), qRgb(120, 190, 60), 11);
    case 1:
        return mottledTile(qRgb(90, 70, 20), qRgb(150, 140, 40), 23);
    case 2:
        return mottledTile(qRgb(150, 150, 150), qRgb(215, 215, 210), 37);
    case 3:
        return impassableTile();
    }
    return {};
}

QImage terrainPicture()
{
    constexpr int width = 200;
    constexpr int height = 161;
    constexpr int contourSteps = 9;
    const QRgb openLand = qRgb(235, 165, 80);
    const QRgb forest = qRgb(120, 175, 70);
    const QRgb contour = qRgb(130, 80, 30);
    const SmoothNoise hills(width, height, 48, 5);
    const SmoothNoise knolls(width, height, 16, 6);
    const SmoothNoise woods(width, height, 24, 7);
    // Heights cut into bands, 0.5 becoming int(4.5) = 4. The whole table must be filled before
    // painting, since onContour looks at pixels to the right and below.
    std::vector<int> level(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            level[y * width + x] =
                int((0.7 * hills.at(x, y) + 0.3 * knolls.at(x, y)) * contourSteps);
    }
    // Comparing only to the right and downwards marks one side of each step between bands, which
    // keeps the contour thin. The bounds tests keep the last column and row from reading past
    // their ends.
    const auto onContour = [&](int x, int y) {
        const int here = level[y * width + x];
        return (x + 1 < width && level[y * width + x + 1] != here) ||
               (y + 1 < height && level[(y + 1) * width + x] != here);
    };
    QImage picture = paintedPixels(width, height, [&](int x, int y) {
        if (onContour(x, y))
            return contour;
        const double grain = 0.08 * latticeNoise(x, y, 8);
        // Either ground takes up to 8 percent of the other's colour as grain.
        return woods.at(x, y) > 0.62 ? mix(forest, openLand, grain) : mix(openLand, forest, grain);
    });
    drawTracks(picture);
    return picture;
}
