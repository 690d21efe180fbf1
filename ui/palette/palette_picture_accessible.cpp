#include "palette_picture_accessible.h"

#include "palette_picture.h"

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

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(PalettePicture::staticMetaObject.className()))
        return new PalettePictureAccessible(static_cast<PalettePicture *>(object));
    return nullptr;
}

} // namespace

void installPalettePictureAccessible()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(accessibleFor), true);
}
