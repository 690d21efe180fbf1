/*
 * Paints a map cell's background and then its text from a cache of finished layouts. paint() lets
 * the base class fill in the option, gets the layout from laidOut() and places it by its measured
 * size. The cache serves one font at a time, and the reference that laidOut() returns should not
 * be kept beyond the next call, which may clear or grow the hash.
 */
#include "cell_delegate.h"

#include <QApplication>
#include <QPainter>

namespace {

// More texts than a whole map shows at once; past that the layouts start again.
constexpr qsizetype layoutsKept = 1000;

} // namespace

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    painter->fillRect(cell.rect, cell.backgroundBrush);
    if (cell.text.isEmpty())
        return;
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QStaticText &text = laidOut(cell.text, cell.font);
    const QRect at =
        QStyle::alignedRect(cell.direction, cell.displayAlignment, text.size().toSize(),
                            cell.rect.adjusted(margin, 0, -margin, 0));
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(QPalette::Text));
    painter->drawStaticText(at.topLeft(), text);
    painter->restore();
}

const QStaticText &CellDelegate::laidOut(const QString &text, const QFont &font) const
{
    // Emptying comes before the lookup, so the entry returned is never one just dropped.
    if (font != m_font || m_layouts.size() >= layoutsKept) {
        m_layouts.clear();
        m_font = font;
    }
    auto kept = m_layouts.find(text);
    if (kept == m_layouts.end()) {
        kept = m_layouts.insert(text, QStaticText(text));
        kept->setTextFormat(Qt::PlainText);
        kept->setPerformanceHint(QStaticText::AggressiveCaching);
        // Preparing fixes the layout to this font, so that the size paint() aligns by is measured
        // in it.
        kept->prepare(QTransform(), font);
    }
    return *kept;
}
