#include "form1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// The box wraps its text after "/" and "?" too, so a file would break in the middle of a
// name: its line gets a label at least as wide as the file, cut short in the middle where
// the screen is too narrow for it.
void keepOnOneLine(QMessageBox &box, const QString &file)
{
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    const QFontMetrics metrics(label->font());
    // A message box grows to the screen's width, on a wide screen to less (Qt's limits);
    // a quarter of that is left to its icon and margins.
    const int screen = box.screen()->availableGeometry().width();
    const int widest = (screen <= 1024 ? screen : qMin(screen - 480, 1000)) * 3 / 4;
    const QString shown = metrics.elidedText(file, Qt::ElideMiddle, widest);
    QStringList lines = box.text().split(u'\n');
    lines.replace(lines.indexOf(file), shown);
    box.setText(lines.join(u'\n'));
    const QMargins margins = label->contentsMargins();
    label->setMinimumWidth(metrics.horizontalAdvance(shown) + margins.left() + margins.right() +
                           2 * label->margin() + metrics.averageCharWidth());
}

} // namespace

// Where buttons show icons, the style makes a new icon for each new button, and Qt keeps
// the pixmaps of every icon it has drawn in its cache after the box is gone: every box
// shows the first one's icon instead.
QMessageBox *Form1::failureMessage(const QString &message, const QString &file)
{
    auto *box =
        new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The message quotes the user's own texts and the file's, which must show as they are.
    box->setTextFormat(Qt::PlainText);
    if (!file.isEmpty())
        keepOnOneLine(*box, file);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok->icon().isNull()) {
        if (m_failureIcon.isNull())
            m_failureIcon = ok->icon();
        ok->setIcon(m_failureIcon);
    }
    return box;
}

// Not waited for, so the editor stays as it was behind it.
void Form1::reportFailure(const QString &message, const QString &file)
{
    failureMessage(message, file)->open();
}
