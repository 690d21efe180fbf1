#include "cell_text.h"

#include "field_types.h"
#include "number_reading.h"

using namespace Qt::StringLiterals;

QString paintedCellText(int fieldType, const QString &unitName, const QString &countText)
{
    const QString typeDigit = QString::number(fieldType);
    const bool carriesUnits = readLeadingNumber(countText) > 0 && fieldType != impassableFieldType;
    if (!carriesUnits)
        return typeDigit + u";;"_s;
    return typeDigit + u';' + unitName + u';' + countText;
}

CellParts splitCellText(QStringView cellText)
{
    CellParts parts;
    QString *const targets[] = {&parts.type, &parts.unit, &parts.count};
    qsizetype start = 0;
    for (QString *target : targets) {
        const qsizetype end = cellText.indexOf(u';', start);
        *target = cellText.sliced(start, (end < 0 ? cellText.size() : end) - start).toString();
        if (end < 0)
            break;
        start = end + 1;
    }
    return parts;
}
