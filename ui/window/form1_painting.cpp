#include "form1.h"

#include "cell_text.h"
#include "controls/choice_combo_box.h"
#include "field_types.h"

#include <QLineEdit>

namespace {

constexpr int enterKey = 13;
constexpr int spaceKey = 32;

} // namespace

void Form1::PaintCurrentCell()
{
    const int t = selectedFieldType();
    if (t >= int(fieldTypes.size()))
        return; // no such field type: leave the cell as it is
    m_document.paintField(currentField(),
                          paintedCellText(t, cmbUnits->currentText(), txtUnitCount->text()));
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
    m_document.clearField(currentField());
    UpdateCellStatus(); // the line showed what the double-click's first click painted
}
