#pragma once

#include "world_file_write.h"
#include "world_snapshot.h"

#include <QString>

// Writes the world file of a map of the width list's sides (minMapSide to maxMapSide
// columns) into folder, named after the world, in Windows-1250 with a final line end,
// as writeWorldFile writes: whole or not at all, a link followed to a regular file, an
// existing file that is read-only left alone. Refuses, writing nothing, a name that
// cannot be the file's name (isStorableWorldName) or has more characters, as a person
// counts them, than the name box takes, a width or height text that is not the map's own
// column or row count, and whatever writeWorldFile refuses, an existing file that rule
// keeps included.
[[nodiscard]] SaveResult saveWorld(const WorldSnapshot &world, const QString &folder,
                                   const ReplaceRule &rule = {});
