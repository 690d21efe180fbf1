#include "palette_picture_accessible.h"

#include "palette_picture.h"

#include "accessibility/accessible_factory.h"

#include <QAccessibleWidget>

namespace {

// Qt's own accessible for a button is no radio button, and the pictures are a choice of
// one. QAbstractButton reports each change of the checked state itself.
class PalettePictureAccessible : public QAccessibleWidget
{
public:
    explicit PalettePictureAccessible(PalettePicture *picture)
        : QAccessibleWidget(picture, QAccessible::RadioButton)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const PalettePicture *>(widget())->isChecked();
        return state;
    }
};

} // namespace

void installPalettePictureAccessible()
{
    installAccessibleFor<PalettePicture, PalettePictureAccessible>();
}
