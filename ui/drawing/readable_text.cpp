#include "readable_text.h"

#include <cmath>

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

QColor readableTextColour(const QColor &background)
{
    // Where black and white stand out equally: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    const double balance = std::sqrt(0.05 * 1.05) - 0.05;
    return luminance(background) < balance ? Qt::white : Qt::black;
}
