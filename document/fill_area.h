#pragma once

#include "map_step.h"
#include "world_snapshot.h"

#include <vector>

// The area a fill from the field at `at` covers: that field and every field joined to it
// through the sides of fields that hold the same text as it, each once; fields that touch
// only at a corner are not joined.
[[nodiscard]] std::vector<FieldAt> areaOf(const WorldSnapshot &world, FieldAt at);
