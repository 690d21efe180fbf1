#include "command_button.h"

#include <QKeyEvent>

// The button is pressed as the key goes down, as Windows' dialogs do with Enter.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}
