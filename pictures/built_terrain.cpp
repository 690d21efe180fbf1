#include "built_terrain.h"

#include <iterator>

namespace {

#include "terrain_pixels.inc"

static_assert(std::size(terrainPixels) == terrainWidth * terrainHeight);

} // namespace

QImage builtTerrainPicture()
{
    // Over constant data, the image copies its pixels only if someone writes to them.
    return QImage(reinterpret_cast<const uchar *>(terrainPixels), terrainWidth, terrainHeight,
                  QImage::Format_RGB32);
}
