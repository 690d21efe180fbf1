/*
 * Turns character maps into small square images. insectPixels picks the map for the size, fromRows
 * goes through it row by row, and colourOf makes each character a pixel. A size without a map
 * gives a null image, which insectImage takes as the sign to draw the figure instead.
 */
#include "insect_pixels.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// Colours of the 16-colour palette only, as an icon of 16 colours has them:
// . transparent, G green, L lime, A grey, Y yellow. Every row reads the same backwards.
// clang-format off
constexpr std::array<std::string_view, 16> insect16 = {
    "....A......A....",
    ".....A....A.....",
    "......GGGG......",
    ".....GYGGYG.....",
    ".....GYGGYG.....",
    ".AA..GGGGGG..AA.",
    "...AGLGGGGLGA...",
    "....GLLGGLLG....",
    ".AAAGLLGGLLGAAA.",
    "....GLLGGLLG....",
    "....GLLGGLLG....",
    ".AAAGLLGGLLGAAA.",
    "....GLLGGLLG....",
    ".....GLGGLG.....",
    "......GGGG......",
    "................",
};

constexpr std::array<std::string_view, 24> insect24 = {
    "......A..........A......",
    ".......A........A.......",
    "........A......A........",
    ".........GGGGGG.........",
    "........GGGGGGGG........",
    "........GYYGGYYG........",
    "........GYYGGYYG........",
    "...AA...GGGGGGGG...AA...",
    ".....AAAAGGGGGGAAAA.....",
    ".......GGGGGGGGGG.......",
    "......GLLLGGGGLLLG......",
    "..AAAAGLLLLGGLLLLGAAAA..",
    "......GLLLLGGLLLLG......",
    "......GLLLLGGLLLLG......",
    "......GLLLLGGLLLLG......",
    "..AAAAGLLLLGGLLLLGAAAA..",
    "......GLLLLGGLLLLG......",
    "......GLLLLGGLLLLG......",
    "......GLLLLGGLLLLG......",
    "..AAAAGLLLLGGLLLLGAAAA..",
    ".......GLLLGGLLLG.......",
    "........GLLGGLLG........",
    ".........GGGGGG.........",
    "........................",
};
// clang-format on

QRgb colourOf(char key)
{
    switch (key) {
    case 'G':
        return qRgb(0, 128, 0);
    case 'L':
        return qRgb(0, 255, 0);
    case 'A':
        return qRgb(128, 128, 128);
    case 'Y':
        return qRgb(255, 255, 0);
    }
    // The "." and any character without a colour end up here, so a mistyped letter shows as a
    // hole.
    return qRgba(0, 0, 0, 0);
}

// The number of rows serves as the width too, and rows[y][x] is not checked, so every row must
// have at least as many characters as there are rows.
QImage fromRows(std::span<const std::string_view> rows)
{
    const int size = int(rows.size());
    // Pixels can be stored unconverted, since fully opaque colours and fully transparent zero are
    // the same premultiplied or not.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = colourOf(rows[y][x]);
    }
    return image;
}

} // namespace

QImage insectPixels(int size)
{
    switch (size) {
    case 16:
        return fromRows(insect16);
    case 24:
        return fromRows(insect24);
    default:
        return {};
    }
}
