#pragma once

#include <QList>
#include <QStringView>

// Whether a place in the text falls between the two halves of a surrogate pair.
[[nodiscard]] bool insidePair(QStringView text, qsizetype at);

// Where each character of the text starts, as a person counts characters (a letter
// with its accents or an emoji is one, however many UTF-16 units it takes), the text's
// end included.
[[nodiscard]] QList<qsizetype> characterBoundaries(QStringView text);

// How many characters text holds as a person counts them.
[[nodiscard]] qsizetype characterCount(QStringView text);
