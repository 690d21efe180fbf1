#include "form1.h"

#include "map/map_grid.h"

#include <QAccessible>
#include <QLabel>

using namespace Qt::StringLiterals;

void Form1::UpdateCellStatus()
{
    lblStatus->setText(QString::number(plac->Row()) + u'×' + QString::number(plac->Col()) +
                       u"  "_s + plac->Text());
    // Tells a screen reader that the line changed, which a label does not do by itself.
    QAccessibleEvent changed(lblStatus, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Form1::plac_SelChange()
{
    UpdateCellStatus();
}
