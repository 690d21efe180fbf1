#include "choice_combo_box.h"

#include "accessibility/accessible_factory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// Qt names an editable list on Linux by its text, so a screen reader hears "10" for the
// width and "10" for the height; this one is named as the program names it (by its
// label) and tells its text as its value.
class ChoiceAccessible : public QAccessibleWidget
{
public:
    explicit ChoiceAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QComboBox *>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

ChoiceComboBox::ChoiceComboBox(QWidget *parent) : QComboBox(parent)
{
    installAccessibleFor<ChoiceComboBox, ChoiceAccessible>();
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);           // completion would turn typing into a choice
    setFocusPolicy(Qt::StrongFocus); // a wheel turn passing over must not take the focus
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_leaving)
            return;
        m_chosen = index;
        emit itemChosen();
    });
}

void ChoiceComboBox::appendItemsKeepingText(const QStringList &items)
{
    const QString shown = currentText();
    addItems(items);
    m_chosen = findText(shown);
    if (m_chosen >= 0)
        setCurrentIndex(m_chosen);
    setEditText(shown);
}

void ChoiceComboBox::showChosenItem(const QString &text)
{
    m_chosen = findText(text);
    setCurrentIndex(m_chosen);
    setEditText(text);
}

void ChoiceComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept(); // confirming typed text chooses nothing
        return;
    }
    const bool step = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                      key == Qt::Key_PageDown;
    if (step && !(event->modifiers() & Qt::AltModifier)) // Alt opens the drop-down
        startStepFromShownText();
    QComboBox::keyPressEvent(event);
}

// Only a list being worked with takes the wheel: one the pointer merely rests on lets
// the turn go on to the window, so scrolling past it resizes nothing.
void ChoiceComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    if (!view()->isVisible())
        startStepFromShownText();
    QComboBox::wheelEvent(event);
}

// Leaving the field makes the list look the typed text up and report a match as
// chosen; whatever it reports while the focus goes is typing, not a choice.
void ChoiceComboBox::focusOutEvent(QFocusEvent *event)
{
    const QScopedValueRollback leaving(m_leaving, true);
    QComboBox::focusOutEvent(event);
}

// The list itself steps from its current item, which typing leaves where it was (or
// moves to a match when the focus leaves): start from what the user sees instead, or,
// when that is no item, from the item chosen last.
void ChoiceComboBox::startStepFromShownText()
{
    const int shown = findText(currentText());
    setCurrentIndex(shown >= 0 ? shown : m_chosen);
}
