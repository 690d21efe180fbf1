#pragma once

#include <QRect>

// Layout sizes are kept in twips (1/1440 inch): 15 twips are one device-independent
// pixel, and Qt scales those pixels for high-DPI screens.
[[nodiscard]] constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

[[nodiscard]] inline QRect twipsToPixels(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
