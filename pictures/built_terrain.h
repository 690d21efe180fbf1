#pragma once

#include <QImage>

// terrainPicture() as drawn at build time, over pixels compiled into the program:
// getting it computes and copies nothing.
[[nodiscard]] QImage builtTerrainPicture();
