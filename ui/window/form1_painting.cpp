#include "form1.h"

#include "cell_text.h"
#include "controls/choice_combo_box.h"
#include "field_types.h"
#include "map/map_grid.h"

#include <QLineEdit>

#include <optional>

namespace {

constexpr int enterKey = 13;
constexpr int spaceKey = 32;
constexpr std::uint32_t white = 0x00FFFFFF;

std::uint32_t windowsRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | (green << 8) | (std::uint32_t(blue) << 16);
}

// The colour of field type t in fieldColors; none for no such type.
std::optional<std::uint32_t> typeColour(const std::array<std::uint8_t, 12> &fieldColors, int t)
{
    if (t < 0 || 3 * std::size_t(t) + 2 >= fieldColors.size())
        return std::nullopt;
    return windowsRgb(fieldColors[3 * t], fieldColors[3 * t + 1], fieldColors[3 * t + 2]);
}

} // namespace

void Form1::PaintCurrentCell()
{
    const int t = selectedFieldType();
    const std::optional<std::uint32_t> colour = typeColour(fieldColors, t);
    if (!colour)
        return; // no such field type: leave the cell as it is
    const FieldContent before = fieldContent(currentField());
    plac->setCellBackColor(*colour);
    plac->setText(paintedCellText(t, cmbUnits->currentText(), txtUnitCount->text()));
    recordFieldChange(plac->isStroking() ? MapStep::Kind::Stroke : MapStep::Kind::Paint, before);
    UpdateCellStatus();
}

// The empty text, a cleared field's, has no type piece.
std::uint32_t Form1::backColorOf(const QString &cellText) const
{
    const std::optional<int> type = fieldTypeOf(splitCellTextViews(cellText)[0]);
    return type ? typeColour(fieldColors, *type).value_or(white) : white;
}

void Form1::plac_Click()
{
    PaintCurrentCell();
}

void Form1::plac_KeyUp(int keyCode, Qt::KeyboardModifiers)
{
    if (keyCode == enterKey || keyCode == spaceKey)
        PaintCurrentCell();
    else
        UpdateCellStatus();
}

void Form1::plac_DblClick()
{
    const FieldContent before = fieldContent(currentField());
    plac->setCellBackColor(white);
    plac->setText(QString());
    recordFieldChange(MapStep::Kind::Clear, before);
    UpdateCellStatus(); // the line showed what the double-click's first click painted
}
