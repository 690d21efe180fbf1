#pragma once

#include "read_failure.h"
#include "world_settings.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// Checks of the texts of a world file against what the window could have held. A fault
// names its element but no line or path.

// The number that text gives as the writer writes numbers: decimal digits, no sign,
// blanks or leading zeros, at most 9 of them.
[[nodiscard]] std::optional<int> decimalOf(QStringView text);

// The map side that a width or height text gives: one of "3" to "15", exactly.
[[nodiscard]] std::optional<int> mapSideOf(QStringView text);

// What keeps a setting's text out of its one-line box or list: for the width and height
// anything but a list item, for the others a line break, more than 30 combining marks
// in a row or more characters than the box takes. None when it fits.
[[nodiscard]] std::optional<ReadFailure> settingFault(WorldSetting setting, QStringView text);

// The cell text that painting leaves for a field record's type, unit and count: "" for
// none of them, "T;;" for a type alone, "T;U;C" where painting puts units on the field
// (carriesUnits) with a unit the unit list holds (none, one of the catalogue or a typed
// one) and a count the count box holds, neither with more than 30 combining marks in a
// row.
// Otherwise the fault, named by the element it concerns ("t", "u" or "c").
[[nodiscard]] std::variant<QString, ReadFailure> cellTextOf(QStringView type, QStringView unit,
                                                            QStringView count);
