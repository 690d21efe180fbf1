#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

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

// The field type that a cell text's type piece names: one digit "0" to "3", nothing else.
[[nodiscard]] inline std::optional<int> fieldTypeOf(QStringView type)
{
    if (type.size() != 1 || type[0] < u'0' || type[0].unicode() >= u'0' + fieldTypes.size())
        return std::nullopt;
    return type[0].unicode() - u'0';
}
