#pragma once

#include <QColor>

// Black or white, whichever stands out more against the background: either reaches a
// contrast of at least 4.5:1 on every field colour.
[[nodiscard]] QColor readableTextColour(const QColor &background);
