#pragma once

// The map's sides as the width and height lists offer them, in fields.
inline constexpr int minMapSide = 3;
inline constexpr int maxMapSide = 15;
