#include "cell_text.h"

#include "field_types.h"
#include "number_reading.h"

using namespace Qt::StringLiterals;

bool carriesUnits(int fieldType, QStringView countText)
{
    return readLeadingNumber(countText) > 0 && fieldType != impassableFieldType;
}

QString paintedCellText(int fieldType, const QString &unitName, const QString &countText)
{
    const QString typeDigit = QString::number(fieldType);
    if (!carriesUnits(fieldType, countText))
        return typeDigit + u";;"_s;
    return typeDigit + u';' + unitName + u';' + countText;
}

std::array<QStringView, 3> splitCellTextViews(QStringView cellText)
{
    std::array<QStringView, 3> parts;
    qsizetype start = 0;
    for (QStringView &part : parts) {
        const qsizetype end = cellText.indexOf(u';', start);
        part = cellText.sliced(start, (end < 0 ? cellText.size() : end) - start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return parts;
}

CellParts splitCellText(QStringView cellText)
{
    const auto [type, unit, count] = splitCellTextViews(cellText);
    return {type.toString(), unit.toString(), count.toString()};
}
