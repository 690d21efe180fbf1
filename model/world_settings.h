#pragma once

#include <QStringView>

#include <array>

// The nine world settings, numbered in the order of the world file's elements.
enum class WorldSetting
{
    Name,
    Width,
    Height,
    Speed,
    Limit,
    Description,
    Author,
    Min,
    Max
};

struct WorldSettingSpec
{
    QStringView element; // the world file's element name
    QStringView initialText;
    int maxLength; // the most characters, as a person counts them, its box takes; 0: no limit
};

inline constexpr int worldSettingCount = 9;

// Indexed by WorldSetting.
inline constexpr std::array<WorldSettingSpec, worldSettingCount> worldSettings{{
    {u"name", u"svet", 20},
    {u"width", u"10", 0},
    {u"height", u"10", 0},
    {u"speed", u"3", 1},
    {u"limit", u"4", 2},
    {u"description", u"", 0},
    {u"author", u"", 0},
    {u"min", u"0", 3},
    {u"max", u"100", 3},
}};
