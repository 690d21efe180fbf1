#pragma once

#include <QImage>

// The insect's small frames, set pixel by pixel: drawn to scale, a figure this small
// comes out lopsided or blurred. A null image for a size that has no such frame.
[[nodiscard]] QImage insectPixels(int size);
