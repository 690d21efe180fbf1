#pragma once

#include <QComboBox>

// An editable list that tells apart choosing an item from typing: itemChosen is
// raised when the user picks an item in the drop-down or steps to one with the arrow
// keys or the wheel (only while it has the focus), never for typed text, also not when it is
// confirmed with Enter or happens to match an item. Typed text is never added to the list. A step
// after typing starts from the item that matches the text shown, or else from the item chosen last.
class ChoiceComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceComboBox(QWidget *parent = nullptr);

    // Appends items without changing the text that the box shows.
    void appendItemsKeepingText(const QStringList &items);
    // Shows the item of that text as the one chosen last, without raising itemChosen.
    void showChosenItem(const QString &text);

signals:
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void startStepFromShownText();

    int m_chosen = -1;
    bool m_leaving = false;
};
