#pragma once

#include "save_failure.h"
#include "world_snapshot.h"

#include <QString>

#include <optional>

// Writes the world file into folder, named after the world, in Windows-1250 with a
// final line end. The file is replaced only when every byte is written; an existing
// file that is read-only is left alone. A link named like the file is followed to a
// regular file (worldFileTarget). Refuses, writing nothing, a name that cannot be the
// file's name (isStorableWorldName), a width or height text that is not the map's own
// column or row count, and whatever worldFileTarget refuses. Returns none when the file
// was written, otherwise what kept it from being written.
[[nodiscard]] std::optional<SaveFailure> saveWorld(const WorldSnapshot &world,
                                                   const QString &folder);
