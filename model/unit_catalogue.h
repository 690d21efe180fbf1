#pragma once

#include <QStringView>

#include <array>

// The unit kinds offered in the unit list; the first item is "no unit".
inline constexpr std::array<QStringView, 7> unitCatalogue{
    u"", u"Beruška", u"Chrobák", u"Vosička", u"Komár", u"Hovado", u"Šváb",
};
