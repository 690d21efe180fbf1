/*
 * Finds the fields that hold the start's text and connect to it side by side, by a breadth-first
 * walk whose queue is the returned vector.
 */
#include "fill_area.h"

#include <array>

std::vector<FieldAt> areaOf(const WorldSnapshot &world, FieldAt at)
{
    static constexpr std::array<std::pair<int, int>, 4> sides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    const QString &text = world.cell(at.row, at.col);
    std::vector<bool> reached(world.cells.size());
    reached[at.row * world.cols + at.col] = true;
    std::vector<FieldAt> area{at};
    // The area grows as it is walked: each field reached adds its unreached neighbours.
    for (std::size_t next = 0; next < area.size(); ++next) {
        for (const auto &[down, right] : sides) {
            const int row = area[next].row + down;
            const int col = area[next].col + right;
            // The bounds are tested first, so that no index is formed off the map.
            if (row < 0 || row >= world.rows || col < 0 || col >= world.cols ||
                reached[row * world.cols + col] || world.cell(row, col) != text)
                continue;
            // Marked when queued, not when walked, so that a field with several neighbours enters
            // once.
            reached[row * world.cols + col] = true;
            area.push_back({.row = std::uint8_t(row), .col = std::uint8_t(col)});
        }
    }
    return area;
}
