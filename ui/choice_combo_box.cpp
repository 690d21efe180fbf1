#include "choice_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// The combo box looks typed text up in its list, and reports a match as chosen, when
// the text is confirmed with Enter or the field loses the focus. Here Enter confirms
// nothing, and leaving the field is marked so that its report can be told apart.
class TypingLineEdit : public QLineEdit
{
public:
    TypingLineEdit(bool &leaving, QWidget *parent) : QLineEdit(parent), m_leaving(leaving) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        const QScopedValueRollback marked(m_leaving, true);
        QLineEdit::focusOutEvent(event);
    }

private:
    bool &m_leaving;
};

} // namespace

ChoiceComboBox::ChoiceComboBox(QWidget *parent) : QComboBox(parent)
{
    setLineEdit(new TypingLineEdit(m_leavingTextField, this)); // makes the box editable
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // completion would turn typing into a choice
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leavingTextField)
            emit itemChosen();
    });
}

void ChoiceComboBox::appendItemsKeepingText(const QStringList &items)
{
    const QString shown = currentText();
    addItems(items);
    const int matching = findText(shown);
    if (matching >= 0)
        setCurrentIndex(matching);
    setEditText(shown);
}
