#pragma once

#include "world_settings.h"

#include <QList>
#include <QString>

#include <array>

// Everything a world file is made of, read from the window in one go: the nine setting
// texts as their controls hold them, the map's size and its cell texts row by row.
struct WorldSnapshot
{
    std::array<QString, worldSettingCount> settings;
    int rows = 0;
    int cols = 0;
    QList<QString> cells; // rows * cols texts, row 0 first

    [[nodiscard]] const QString &setting(WorldSetting which) const
    {
        return settings[std::size_t(which)];
    }
    [[nodiscard]] const QString &cell(int row, int col) const { return cells[row * cols + col]; }

    friend bool operator==(const WorldSnapshot &, const WorldSnapshot &) = default;
};
