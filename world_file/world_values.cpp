/*
 * Decides whether the texts read from a world file are acceptable, giving back either a value or
 * the first fault met. Settings go through settingFault, which leaves width and height to
 * mapSideOf and so to decimalOf. The three parts of a field record go through cellTextOf, which
 * tests type, unit and count in that order and then builds the cell text. Nothing is kept between
 * calls.
 */
#include "world_values.h"

#include "cell_text.h"
#include "character_count.h"
#include "combining_marks.h"
#include "field_types.h"
#include "map_size.h"
#include "number_reading.h"
#include "world_elements.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Kind = ReadFailure::Kind;

// Copies both views into strings, so the failure may outlive the text it was found in. limit stays
// 0 for faults that have no maximum to report.
ReadFailure fault(Kind kind, QStringView element, QStringView detail, int limit = 0)
{
    return {
        .kind = kind, .element = element.toString(), .detail = detail.toString(), .limit = limit};
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Any box refuses more combining marks in a row than the Stream-Safe Text Format allows.
std::optional<ReadFailure> marksFault(QStringView element, QStringView text)
{
    if (excessCombiningMark(text) < text.size())
        return fault(Kind::TooManyMarks, element, text, maxCombiningMarks);
    return std::nullopt;
}

// A text of no more UTF-16 units than the limit cannot hold more characters.
bool isLongerThan(QStringView text, int limit)
{
    return text.size() > limit && characterCount(text) > limit;
}

// Any text the unit list holds: it takes no line break and no ";", which would split the
// cell text.
std::optional<ReadFailure> unitFault(QStringView unit)
{
    if (hasLineBreak(unit))
        return fault(Kind::LineBreak, fieldUnitElement, unit);
    if (unit.contains(u';'))
        return fault(Kind::UnitWithSeparator, fieldUnitElement, unit);
    return marksFault(fieldUnitElement, unit);
}

// The texts of a type alone, shared by every field that has one.
const std::array<QString, fieldTypes.size()> typeOnlyTexts{u"0;;"_s, u"1;;"_s, u"2;;"_s, u"3;;"_s};

// The checks of form come first, so the number is judged only in a count that the box could hold.
// Expects a count that is not empty, as cellTextOf has dealt with that case.
std::optional<ReadFailure> countFault(int type, QStringView count)
{
    if (hasLineBreak(count))
        return fault(Kind::LineBreak, fieldCountElement, count);
    if (count.contains(u';'))
        return fault(Kind::CountWithSeparator, fieldCountElement, count);
    if (std::optional<ReadFailure> bad = marksFault(fieldCountElement, count))
        return bad;
    if (isLongerThan(count, unitCountMaxLength))
        return fault(Kind::CountTooLong, fieldCountElement, count, unitCountMaxLength);
    // A count that begins with a number but still carries no units is reported as not positive,
    // one without a leading number as not a number.
    if (!carriesUnits(type, count))
        return fault(leadingNumberOf(count) ? Kind::CountNotPositive : Kind::CountNotANumber,
                     fieldCountElement, count);
    return std::nullopt;
}

} // namespace

std::optional<int> decimalOf(QStringView text)
{
    // Nine digits give at most 999999999, which fits an int, so the loop below cannot overflow.
    // "0" passes, "" and "07" do not.
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text[0] == u'0'))
        return std::nullopt;
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For "15" number goes from 0 to 1, then 1 * 10 + 5 = 15.
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

std::optional<int> mapSideOf(QStringView text)
{
    const std::optional<int> side = decimalOf(text);
    if (!side || *side < minMapSide || *side > maxMapSide)
        return std::nullopt;
    return side;
}

std::optional<ReadFailure> settingFault(WorldSetting setting, QStringView text)
{
    const WorldSettingSpec &spec = worldSettings[std::size_t(setting)];
    if (setting == WorldSetting::Width || setting == WorldSetting::Height) {
        // The reader of the world file dereferences mapSideOf for both sides once this check has
        // passed, so the two must accept the same texts.
        if (mapSideOf(text))
            return std::nullopt;
        return fault(setting == WorldSetting::Width ? Kind::BadWidth : Kind::BadHeight,
                     spec.element, text);
    }
    if (hasLineBreak(text))
        return fault(Kind::LineBreak, spec.element, text);
    if (std::optional<ReadFailure> bad = marksFault(spec.element, text))
        return bad;
    // A maxLength of 0 means that the setting has no length limit.
    if (spec.maxLength > 0 && isLongerThan(text, spec.maxLength))
        return fault(Kind::SettingTooLong, spec.element, text, spec.maxLength);
    return std::nullopt;
}

std::variant<QString, ReadFailure> cellTextOf(QStringView type, QStringView unit, QStringView count)
{
    const std::optional<int> fieldType = fieldTypeOf(type);
    if (!type.isEmpty() && !fieldType)
        return fault(Kind::BadType, fieldTypeElement, type);
    if (std::optional<ReadFailure> bad = unitFault(unit))
        return *bad;
    const bool hasUnits = !unit.isEmpty() || !count.isEmpty();
    // Blames the unit if there is one, otherwise the count: unit "" with count "5" names the count
    // element.
    const QStringView unitsElement = unit.isEmpty() ? fieldCountElement : fieldUnitElement;
    if (!fieldType) {
        if (hasUnits)
            return fault(Kind::PartsWithoutType, unitsElement, {});
        // All three parts are empty here, which is a valid field without a type.
        return QString();
    }
    if (!hasUnits)
        return typeOnlyTexts[*fieldType];
    if (*fieldType == impassableFieldType)
        return fault(Kind::UnitsOnImpassable, unitsElement, {});
    // hasUnits holds, so the unit is not empty here; it is given as the detail because there is no
    // count to show.
    if (count.isEmpty())
        return fault(Kind::UnitWithoutCount, fieldCountElement, unit);
    if (std::optional<ReadFailure> bad = countFault(*fieldType, count))
        return *bad;
    return paintedCellText(*fieldType, unit, count);
}
