#include "form1.h"

#include "cell_text.h"
#include "controls/choice_combo_box.h"
#include "map/map_grid.h"

#include <QLineEdit>

namespace {

constexpr int enterKey = 13;
constexpr int spaceKey = 32;
constexpr std::uint32_t white = 0x00FFFFFF;

std::uint32_t windowsRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | (green << 8) | (std::uint32_t(blue) << 16);
}

} // namespace

void Form1::PaintCurrentCell()
{
    const std::size_t t = selectedFieldType();
    if (3 * t + 2 >= fieldColors.size())
        return; // no such field type: leave the cell as it is
    plac->setCellBackColor(
        windowsRgb(fieldColors[3 * t], fieldColors[3 * t + 1], fieldColors[3 * t + 2]));
    plac->setText(paintedCellText(int(t), cmbUnits->currentText(), txtUnitCount->text()));
    markChanged();
    UpdateCellStatus();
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
    plac->setCellBackColor(white);
    plac->setText(QString());
    markChanged();
}
