#include "form1.h"

#include "character_count.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// The widest a message box may grow: as Qt limits it, and with a frame as wide as the
// window's still on the screen.
int widestBox(const QWidget &window)
{
    const int width = window.screen()->availableGeometry().width();
    const int frame = window.frameGeometry().width() - window.width();
    return qMin(width <= 1024 ? width : qMin(width - 480, 1000), width - frame);
}

// The width left for the message in the widest box, beside the icon and within the
// margins and the button's row.
qreal textWidth(QMessageBox &box, int widest)
{
    box.setText(QString());
    box.layout()->invalidate();
    return widest - box.layout()->totalMinimumSize().width();
}

// A word wider than the text may be gets a place to break between any two characters:
// the box would otherwise grow as wide as the screen and its frame would reach out of it.
QString breakable(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    QStringList words = line.split(u' ');
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        const QList<qsizetype> starts = characterBoundaries(word);
        QString broken;
        for (qsizetype i = 0; i + 1 < starts.size(); ++i)
            broken += word.sliced(starts[i], starts[i + 1] - starts[i]) + u'\u200B';
        word = broken;
    }
    return words.join(u' ');
}

// The line that quotes the file, the file cut short in its middle where even the widest
// box is too narrow for the line.
QString fittingFileLine(const QString &line, const QString &file, const QFontMetricsF &metrics,
                        qreal width)
{
    const qreal tooWide = metrics.horizontalAdvance(line) - width;
    if (tooWide <= 0)
        return line;
    return QString(line).replace(
        file, metrics.elidedText(file, Qt::ElideMiddle, metrics.horizontalAdvance(file) - tooWide));
}

// The message's lines as paragraphs that wrap at word boundaries and keep the user's
// spaces. The line that quotes the file never wraps, since the box would break it after
// any "/" or space and a name in two halves reads as two names.
QString paragraphs(const QString &message, const QString &file, qreal width)
{
    const QFontMetricsF metrics(QApplication::font("QMessageBoxLabel"));
    QString html;
    for (const QString &line : message.split(u'\n')) {
        const bool quotesFile = !file.isEmpty() && line.contains(file);
        const QString text = quotesFile ? fittingFileLine(line, file, metrics, width)
                                        : breakable(line, metrics, width);
        html += u"<div style=\"white-space:%1\">%2</div>"_s.arg(
            quotesFile ? u"pre"_s : u"pre-wrap"_s, text.toHtmlEscaped());
    }
    return html;
}

// Qt keeps a dialog's left border on the screen but not its right one: a box pushed to
// the screen's right edge would reach out of it by that border.
class FailureBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QRect area = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        if (!area.contains(frame))
            move(qBound(area.left(), frame.left(), area.right() + 1 - frame.width()),
                 qBound(area.top(), frame.top(), area.bottom() + 1 - frame.height()));
    }
};

} // namespace

QMessageBox *Form1::failureMessage(const QString &message, const QString &file)
{
    auto *box = new FailureBox(QMessageBox::Critical, u"Orvanta"_s, {}, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Rich text only to keep the file's line whole: the user's and the file's own texts
    // are escaped, so that they show as they are.
    box->setTextFormat(Qt::RichText);
    box->ensurePolished();
    box->setText(
        paragraphs(message, QDir::toNativeSeparators(file), textWidth(*box, widestBox(*this))));
    // A screen reader reads the alert's description: the message whole, without markup.
    box->setAccessibleDescription(message);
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
