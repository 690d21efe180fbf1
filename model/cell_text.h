#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A map field's whole content lives in its cell text: empty, "t;;" or "t;unit;count".
struct CellParts
{
    QString type;
    QString unit;
    QString count;
};

// The most characters, as a person counts them, that the unit count box takes.
inline constexpr int unitCountMaxLength = 5;

// Whether painting puts units on a field of type 0..3 with the count text: only when the
// count reads as a number greater than 0 and the type is not impassable.
[[nodiscard]] bool carriesUnits(int fieldType, QStringView countText);

// The text that painting writes for field type 0..3, with units where carriesUnits says
// so. The unit name and the count text go in exactly as typed.
[[nodiscard]] QString paintedCellText(int fieldType, QStringView unitName, QStringView countText);

// Splits at every ";" and keeps the first three pieces: type, unit and count. The empty
// text reads as ";;" and missing pieces read as empty.
[[nodiscard]] std::array<QStringView, 3> splitCellTextViews(QStringView cellText);
[[nodiscard]] CellParts splitCellText(QStringView cellText);
