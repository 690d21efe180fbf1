#pragma once

#include <QPushButton>

// A push button of the window that Enter and keypad Enter press while it has the focus,
// as Space does, as a focused button does in Windows. Qt gives buttons Enter only as a
// dialog's default button.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
