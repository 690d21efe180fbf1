#pragma once

#include <QString>
#include <QStringView>

// What a screen reader says a map field holds, from its cell text: the field type's name,
// then, when the text carries units, the unit name and the count as typed ("Skála,
// Beruška 3"; "Normál, 2" for units without a name); "prázdné" for the empty text. A type
// piece that names none of the four types reads "bez typu" when empty, else "typ" and
// the piece.
[[nodiscard]] QString spokenField(QStringView cellText);
