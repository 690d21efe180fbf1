#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws a map cell as the style draws an item of a view without icon, check box, wrap or
// elision: its background, then its text in its text colour at the style's margin,
// centred in height and cut at the cell's edge. The focus mark is left out, as the grid
// draws a frame of its own round the current cell. A map holds few distinct texts, so
// each text's layout is made once and kept: a fill that repaints the whole map lays out
// one text, not 225.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    [[nodiscard]] const QStaticText &laidOut(const QString &text, const QFont &font) const;

    mutable QFont m_font; // of the layouts kept
    mutable QHash<QString, QStaticText> m_layouts;
};
