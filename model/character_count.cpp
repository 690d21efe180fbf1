#include "character_count.h"

#include <QTextBoundaryFinder>

bool insidePair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() &&
           text[at].isLowSurrogate();
}

// Qt 6.4's finder puts a boundary inside a surrogate pair after many BMP letters
// (Devanagari among them); a pair is always one character.
QList<qsizetype> characterBoundaries(QStringView text)
{
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
        if (!insidePair(text, at))
            boundaries << at;
    }
    return boundaries;
}

qsizetype characterCount(QStringView text)
{
    return characterBoundaries(text).size() - 1;
}
