/*
 * Writes and takes apart the cell text. Painting asks carriesUnits first and then writes either
 * the bare type or all three pieces; splitting finds the pieces as views, which splitCellText
 * copies into strings.
 */
#include "cell_text.h"

#include "field_types.h"
#include "number_reading.h"

using namespace Qt::StringLiterals;

bool carriesUnits(int fieldType, QStringView countText)
{
    return readLeadingNumber(countText) > 0 && fieldType != impassableFieldType;
}

// In one allocation: reading a world builds a cell text for every field with units.
QString paintedCellText(int fieldType, QStringView unitName, QStringView countText)
{
    const QChar typeDigit(u'0' + fieldType);
    if (!carriesUnits(fieldType, countText))
        return typeDigit + u";;"_s;
    QString text;
    text.reserve(unitName.size() + countText.size() + 3);
    text.append(typeDigit).append(u';').append(unitName).append(u';').append(countText);
    return text;
}

// The views point into the caller's characters, so they must not outlive them.
std::array<QStringView, 3> splitCellTextViews(QStringView cellText)
{
    std::array<QStringView, 3> parts;
    qsizetype start = 0;
    for (QStringView &part : parts) {
        const qsizetype end = cellText.indexOf(u';', start);
        part = cellText.sliced(start, (end < 0 ? cellText.size() : end) - start);
        if (end < 0)
            break;
        // After a final ";" start equals the size, where sliced() still takes length 0: "2;;"
        // gives "2" and two empty pieces.
        start = end + 1;
    }
    return parts;
}

CellParts splitCellText(QStringView cellText)
{
    const auto [type, unit, count] = splitCellTextViews(cellText);
    return {type.toString(), unit.toString(), count.toString()};
}
