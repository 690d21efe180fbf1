#pragma once

#include <QComboBox>

// An editable list that tells apart choosing an item from typing: itemChosen is
// raised when the user picks an item in the drop-down or steps to one with the arrow
// keys or the wheel, never for typed text, also not when it is confirmed with Enter
// or happens to match an item. Typed text is never added to the list.
class ChoiceComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceComboBox(QWidget *parent = nullptr);

    // Appends items without changing the text that the box shows.
    void appendItemsKeepingText(const QStringList &items);

signals:
    void itemChosen();

private:
    bool m_leavingTextField = false;
};
