#include "form1.h"

#include "controls/choice_combo_box.h"
#include "map/map_grid.h"

#include <QAction>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// The system's redo keys, and Ctrl+Y and Ctrl+Shift+Z on every system.
QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

QList<QKeySequence> historyKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Undo) + redoKeys();
}

// A size list's change is a step of the map's history, so the history's keys act there
// instead of the list's text field undoing its own typing: a shortcut override left
// unanswered lets the window's action take the key, and where the action is off, with
// nothing to take back or bring again, the key does nothing. The list hands the
// override and the key to its text field itself, so the filter sits on the list.
class HistoryKeysFirst : public QObject
{
public:
    explicit HistoryKeysFirst(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        return m_keys.contains(QKeySequence(key->keyCombination()));
    }

private:
    const QList<QKeySequence> m_keys = historyKeys();
};

} // namespace

// The history's own actions, so that their keys act only while there is a step to take
// back or bring again. A text box, or the unit list's text field, takes these keys for
// its own typing first.
void Form1::connectHistory()
{
    QAction *undo = m_document.history().createUndoAction(this, u"Zpět"_s);
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_document.history().createRedoAction(this, u"Znovu"_s);
    redo->setShortcuts(redoKeys());
    addActions({undo, redo});
    connect(plac, &MapGrid::strokeStarted, &m_document, &WorldDocument::beginStroke);
    connect(plac, &MapGrid::strokeFinished, &m_document, &WorldDocument::endStroke);
    connect(&m_document, &WorldDocument::fieldShown, this, &Form1::showCurrentField);
    auto *historyKeysFirst = new HistoryKeysFirst(this);
    for (ChoiceComboBox *list : {cmbSirka, cmbVyska})
        list->installEventFilter(historyKeysFirst);
}

FieldAt Form1::currentField() const
{
    return {.row = std::uint8_t(plac->Row()), .col = std::uint8_t(plac->Col())};
}

// Moving the current field updates the status line through SelChange.
void Form1::showCurrentField(FieldAt at)
{
    if (currentField() == at)
        UpdateCellStatus();
    else
        plac->setCurrentCell(at.row, at.col);
}
