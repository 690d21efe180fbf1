#include "form1.h"

#include "controls/choice_combo_box.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::StandardButton askToSaveChanges(const QString &worldName, QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, u"Orvanta"_s,
                    u"Uložit změny ve světě „%1“?"_s.arg(worldName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // The name is the user's own text, which must show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Our own texts, each with its Alt key as in Windows' own boxes. Qt's Czech
    // translation has none, and its "Zahodit" (on GNOME "Zavřít bez uložení", wrong when
    // another world is opened instead) does not say that the world stays unsaved.
    box.button(QMessageBox::Save)->setText(u"&Uložit"_s);
    box.button(QMessageBox::Discard)->setText(u"&Neukládat"_s);
    box.button(QMessageBox::Cancel)->setText(u"&Zrušit"_s);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

// Whether the world changed is kept behind these three functions alone: typing into a
// box calls markChanged, a successful open or save calls markUnchanged. The map changed
// when its history is away from where the world was opened or saved: undoing back there
// leaves nothing to save.
void Form1::markChanged()
{
    m_changed = true;
}

void Form1::markUnchanged()
{
    m_changed = false;
    m_history.setClean();
}

bool Form1::hasChanges() const
{
    return m_changed || !m_history.isClean();
}

// Only what the user types or chooses is a change: texts that the program sets, at
// start-up or when it opens a world, raise no textEdited.
void Form1::watchTypedChanges()
{
    std::vector<QLineEdit *> boxes(m_settingBoxes.begin(), m_settingBoxes.end());
    boxes.push_back(txtUnitCount);
    boxes.push_back(cmbUnits->lineEdit());
    for (QLineEdit *box : boxes)
        connect(box, &QLineEdit::textEdited, this, &Form1::markChanged);
    connect(cmbUnits, &ChoiceComboBox::itemChosen, this, &Form1::markChanged);
}

bool Form1::mayLeaveWorld()
{
    if (!hasChanges())
        return true;
    switch (askToSaveChanges(m_settingBoxes[std::size_t(WorldSetting::Name)]->text(), this)) {
    case QMessageBox::Save:
        if (QMessageBox *failure = saveShownWorld()) {
            // Waited for, like the question: whoever asked goes on once the user has read why.
            failure->exec();
            return false;
        }
        return true;
    case QMessageBox::Discard:
        return true;
    default: // Cancel, Escape or the box's own close button
        return false;
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(mayLeaveWorld());
}
