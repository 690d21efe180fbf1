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
    QStringView control; // the window's control that holds the text
    QStringView initialText;
    int maxLength; // 0: typing is not limited (the dimension lists limit by their items)
};

inline constexpr int worldSettingCount = 9;

// Indexed by WorldSetting.
inline constexpr std::array<WorldSettingSpec, worldSettingCount> worldSettings{{
    {u"name", u"txtName", u"svet", 20},
    {u"width", u"cmbSirka", u"10", 0},
    {u"height", u"cmbVyska", u"10", 0},
    {u"speed", u"txtSpeed", u"3", 1},
    {u"limit", u"txtLimit", u"4", 2},
    {u"description", u"txtPopis", u"", 0},
    {u"author", u"txtAutor", u"", 0},
    {u"min", u"txtMin", u"0", 3},
    {u"max", u"txtMax", u"100", 3},
}};
