#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

// The four field types a map field can have. A cell text stores the index.
struct FieldType
{
    QStringView name;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr std::array<FieldType, 4> fieldTypes{{
    {u"Normál", 90, 150, 40},
    {u"Bažina", 160, 110, 0},
    {u"Skála", 120, 120, 120},
    {u"Nedobytné", 60, 60, 60},
}};

// An impassable field never carries units.
inline constexpr int impassableFieldType = 3;
