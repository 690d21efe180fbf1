#include "form1.h"

#include "cell_text.h"
#include "controls/choice_combo_box.h"
#include "field_types.h"

#include <QLineEdit>

namespace {

constexpr int enterKey = 13;
constexpr int spaceKey = 32;
constexpr int pickKey = 'K'; // as "kapátko", the eyedropper

} // namespace

void Form1::PaintCurrentCell()
{
    paintWith(&WorldDocument::paintField);
}

void Form1::FillCurrentArea()
{
    paintWith(&WorldDocument::fillArea);
}

// The edit gets the text that the palette and the unit inputs make.
void Form1::paintWith(void (WorldDocument::*edit)(FieldAt, const QString &))
{
    const int t = selectedFieldType();
    if (t >= int(fieldTypes.size()))
        return; // no such field type: leave the map as it is
    (m_document.*edit)(currentField(),
                       paintedCellText(t, cmbUnits->currentText(), txtUnitCount->text()));
    UpdateCellStatus();
}

void Form1::plac_Click()
{
    PaintCurrentCell();
}

void Form1::plac_ShiftClick()
{
    FillCurrentArea();
}

void Form1::plac_KeyUp(int keyCode, Qt::KeyboardModifiers modifiers)
{
    const bool paints = keyCode == enterKey || keyCode == spaceKey;
    if (paints && modifiers.testFlag(Qt::ShiftModifier))
        FillCurrentArea();
    else if (paints)
        PaintCurrentCell();
    else if (keyCode == pickKey)
        PickCurrentCell();
    else
        UpdateCellStatus();
}

void Form1::plac_DblClick()
{
    m_document.clearField(currentField());
    UpdateCellStatus(); // the line showed what the double-click's first click painted
}
