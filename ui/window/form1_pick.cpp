#include "form1.h"

#include "cell_text.h"
#include "controls/choice_combo_box.h"
#include "field_types.h"
#include "map/map_grid.h"
#include "palette/palette_picture.h"

#include <QLineEdit>

// As if the user had chosen them: the picture is clicked, so the label and a screen
// reader follow; the unit list shows its item of that name, or the name as typed. A
// field of no field type, an empty one among them, has nothing to pick.
void Form1::PickCurrentCell()
{
    const QString text = plac->Text();
    const auto [type, unit, count] = splitCellTextViews(text);
    if (const std::optional<int> t = fieldTypeOf(type)) {
        imgField[*t]->click();
        cmbUnits->showChosenItem(unit.toString());
        txtUnitCount->setText(count.toString());
    }
    UpdateCellStatus();
}

void Form1::plac_RightClick()
{
    PickCurrentCell();
}
