#pragma once

#include <QStringView>

// The world file's element names besides the settings' (worldSettings), for the writer
// and the reader alike.
inline constexpr QStringView worldElement = u"world";
inline constexpr QStringView classElement = u"class";
inline constexpr QStringView fieldElement = u"fld";
inline constexpr QStringView fieldIdElement = u"id";
inline constexpr QStringView fieldTypeElement = u"t";
inline constexpr QStringView fieldUnitElement = u"u";
inline constexpr QStringView fieldCountElement = u"c";
