/*
 * Words a cell's text for speech: the text is split into type, unit and count, and the type is
 * worded apart from the units.
 */
#include "spoken_field.h"

#include "cell_text.h"
#include "field_types.h"

using namespace Qt::StringLiterals;

namespace {

QString spokenType(QStringView type)
{
    if (const std::optional<int> index = fieldTypeOf(type))
        return fieldTypes[*index].name.toString();
    return type.isEmpty() ? u"bez typu"_s : u"typ "_s + type.toString();
}

QString spokenUnits(QStringView unit, QStringView count)
{
    // The space goes only between two pieces that are both there, so a count alone reads "2",
    // without a leading space.
    const QString separator = unit.isEmpty() || count.isEmpty() ? QString() : u" "_s;
    return unit.toString() + separator + count.toString();
}

} // namespace

QString spokenField(QStringView cellText)
{
    if (cellText.isEmpty())
        return u"prázdné"_s;
    const auto [type, unit, count] = splitCellTextViews(cellText);
    if (unit.isEmpty() && count.isEmpty())
        return spokenType(type);
    return spokenType(type) + u", "_s + spokenUnits(unit, count);
}
