#include "form1.h"

#include "map/map_grid.h"

#include <QAccessible>
#include <QLabel>

using namespace Qt::StringLiterals;

void Form1::UpdateCellStatus()
{
    const QString status =
        QString::number(plac->Row()) + u'×' + QString::number(plac->Col()) + u"  "_s + plac->Text();
    if (status != lblStatus->text()) {
        lblStatus->setText(status); // the label tells a screen reader of its new text
        return;
    }
    // A repaint that leaves the line as it was is still news to a screen reader, which
    // the label does not announce by itself.
    QAccessibleEvent unchanged(lblStatus, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&unchanged);
}

void Form1::plac_SelChange()
{
    UpdateCellStatus();
}
