#include "form1.h"

#include "recovery_keeper.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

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

bool Form1::mayLeaveWorld()
{
    if (!m_document.isModified())
        return true;
    switch (askToSaveChanges(m_document.world().setting(WorldSetting::Name), this)) {
    case QMessageBox::Save:
        // A failure's message is waited for, like the question: whoever asked goes on
        // once the user has read why.
        return saveDocument(FailureShown::Waited);
    case QMessageBox::Discard:
        return true;
    default: // Cancel, Escape or the box's own close button
        return false;
    }
}

// A world left unsaved on the user's word keeps no copy of its changes.
void Form1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(mayLeaveWorld());
    if (event->isAccepted() && m_recovery)
        m_recovery->end();
}
