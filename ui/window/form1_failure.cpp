#include "form1.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace Qt::StringLiterals;

// Where buttons show icons, the style makes a new icon for each new button, and Qt keeps
// the pixmaps of every icon it has drawn in its cache after the box is gone: every box
// shows the first one's icon instead.
QMessageBox *Form1::failureMessage(const QString &message)
{
    auto *box =
        new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The message quotes the user's own texts and the file's, which must show as they are.
    box->setTextFormat(Qt::PlainText);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok->icon().isNull()) {
        if (m_failureIcon.isNull())
            m_failureIcon = ok->icon();
        ok->setIcon(m_failureIcon);
    }
    return box;
}

// Not waited for, so the editor stays as it was behind it.
void Form1::reportFailure(const QString &message)
{
    failureMessage(message)->open();
}
