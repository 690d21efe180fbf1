#include "field_type_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

FieldTypeKeys::FieldTypeKeys(const QButtonGroup &palette, QObject *parent)
    : QObject(parent), m_palette(palette)
{}

// The group's ids are the pictures' places, 0 to 3. A digit with Ctrl or Alt is a
// shortcut's, not a choice.
bool FieldTypeKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    QAbstractButton *picture = m_palette.button(key->key() - Qt::Key_1);
    if (!picture || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (m_palette.buttons().contains(watched))
        picture->setFocus(Qt::TabFocusReason); // shows its ring, as the arrow keys do
    picture->click();
    return false;
}
