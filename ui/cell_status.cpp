/*
 * Shows the map's current cell in the status label, refreshed on each selection change.
 */
#include "form1.h"

#include "map_grid.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void Form1::UpdateCellStatus()
{
    // Row 2, column 5 holding "a" gives "2×5  a".
    lblStatus->setText(QString::number(plac->Row()) + u'×' + QString::number(plac->Col()) +
                       u"  "_s + plac->Text());
}

void Form1::plac_SelChange()
{
    UpdateCellStatus();
}
