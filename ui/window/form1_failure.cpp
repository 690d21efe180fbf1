#include "form1.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The widest a message box grows on the screen, as Qt limits it.
int widestBox(const QScreen &screen)
{
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : qMin(width - 480, 1000);
}

// The label's width that shows the line without wrapping it.
int widthFor(const QLabel &label, const QString &line)
{
    const QMargins margins = label.contentsMargins();
    return qCeil(QFontMetricsF(label.font()).horizontalAdvance(line)) + margins.left() +
           margins.right() + 2 * label.margin();
}

// The box wraps its text at spaces and after "/" and "?" too, and anywhere once it is as
// wide as it may grow, so a file would break in the middle of a name: the line that
// quotes the file gets a label wide enough for it, and the file is cut short in the
// middle where even the widest box is too narrow for it.
void keepOnOneLine(QMessageBox &box, const QString &file, int widest)
{
    box.ensurePolished();
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    QStringList lines = box.text().split(u'\n');
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString &text) { return text.contains(file); });
    if (line == lines.end())
        return;
    label->setMinimumWidth(widthFor(*label, *line));
    box.layout()->invalidate();
    const int tooWide = box.layout()->totalMinimumSize().width() - widest;
    if (tooWide <= 0)
        return;
    const QFontMetricsF metrics(label->font());
    line->replace(
        file, metrics.elidedText(file, Qt::ElideMiddle, metrics.horizontalAdvance(file) - tooWide));
    box.setText(lines.join(u'\n'));
    label->setMinimumWidth(widthFor(*label, *line));
}

} // namespace

QMessageBox *Form1::failureMessage(const QString &message, const QString &file)
{
    auto *box =
        new QMessageBox(QMessageBox::Critical, u"Orvanta"_s, message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The message quotes the user's own texts and the file's, which must show as they are.
    box->setTextFormat(Qt::PlainText);
    if (!file.isEmpty())
        keepOnOneLine(*box, QDir::toNativeSeparators(file), widestBox(*screen()));
    // Where buttons show icons, the style makes a new icon for each new button, and Qt
    // keeps the pixmaps of every icon it has drawn in its cache after the box is gone:
    // every box shows the first one's icon instead.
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
