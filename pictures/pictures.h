#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures, drawn in code so that they are the same on every build.

// A green insect seen from above on a transparent background, 16 × 16 and larger sizes.
[[nodiscard]] QIcon insectIcon();
[[nodiscard]] QImage insectImage(int size);

// The 20 × 20 palette tile of field type 0..3.
[[nodiscard]] QImage fieldTile(int fieldType);

// The 200 × 161 decorative cut-out of a terrain map.
[[nodiscard]] QImage terrainPicture();
