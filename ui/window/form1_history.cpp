#include "form1.h"

#include "controls/choice_combo_box.h"
#include "map/map_grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <utility>

namespace {

// Enough to take back a long session's slips; a 15 × 15 map's step is a few hundred bytes.
constexpr int stepLimit = 1000;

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
// unanswered lets the window's shortcut take the key. The list hands the override to
// its text field itself, so the filter sits on the list.
class HistoryKeysFirst : public QObject
{
public:
    explicit HistoryKeysFirst(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        return m_keys.contains(QKeySequence(key->keyCombination()));
    }

private:
    const QList<QKeySequence> m_keys = historyKeys();
};

} // namespace

void Form1::connectHistory()
{
    m_history.setUndoLimit(stepLimit);
    // A text box, or the unit list's text field, takes these keys for its own typing first.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, &m_history, &QUndoStack::undo);
    auto *redo = new QShortcut(this);
    redo->setKeys(redoKeys());
    connect(redo, &QShortcut::activated, &m_history, &QUndoStack::redo);
    connect(plac, &MapGrid::strokeStarted, this, [this] { ++m_strokes; });
    auto *historyKeysFirst = new HistoryKeysFirst(this);
    for (ChoiceComboBox *list : {cmbSirka, cmbVyska}) {
        list->installEventFilter(historyKeysFirst);
        connect(list->lineEdit(), &QLineEdit::textEdited, this,
                [this] { m_shownSize = shownSize(); });
    }
    m_shownSize = shownSize();
}

void Form1::startHistory()
{
    m_history.clear();
    m_shownSize = shownSize();
}

FieldAt Form1::currentField() const
{
    return {.row = std::uint8_t(plac->Row()), .col = std::uint8_t(plac->Col())};
}

FieldContent Form1::fieldContent(FieldAt at) const
{
    return {.text = plac->TextMatrix(at.row, at.col),
            .backColor = plac->CellBackColor(at.row, at.col)};
}

MapSize Form1::shownSize() const
{
    return {.cols = plac->Cols(),
            .rows = plac->Rows(),
            .widthText = cmbSirka->currentText(),
            .heightText = cmbVyska->currentText()};
}

void Form1::recordFieldChange(MapStep::Kind kind, const FieldContent &before)
{
    const FieldAt at = currentField();
    auto *step = new MapStep(*this, kind, at, m_strokes);
    step->changeField(at, before, fieldContent(at));
    m_history.push(step);
}

void Form1::resizeMap(int cols, int rows)
{
    auto *step = new MapStep(*this, MapStep::Kind::Resize, currentField());
    for (int row = 0; row < plac->Rows(); ++row) {
        for (int col = 0; col < plac->Cols(); ++col) {
            const FieldAt at{.row = std::uint8_t(row), .col = std::uint8_t(col)};
            if (row >= rows || col >= cols)
                step->changeField(at, fieldContent(at), {});
        }
    }
    setMapSize(cols, rows);
    plac->Refresh();
    const MapSize before = std::exchange(m_shownSize, shownSize());
    step->setSizes(before, m_shownSize);
    step->setCurrentAfter(currentField());
    m_history.push(step);
}

void Form1::showField(FieldAt at, const FieldContent &content)
{
    plac->setCell(at.row, at.col, content.text, content.backColor);
}

void Form1::showSize(const MapSize &size)
{
    cmbSirka->showChosenItem(size.widthText);
    cmbVyska->showChosenItem(size.heightText);
    setMapSize(size.cols, size.rows);
    plac->Refresh();
    m_shownSize = size;
}

// Moving the current field updates the status line through SelChange.
void Form1::showCurrentField(FieldAt at)
{
    if (currentField() == at)
        UpdateCellStatus();
    else
        plac->setCurrentCell(at.row, at.col);
}
