/*
 * Draws a group box's frame and caption itself and passes other controls to the base style. Both
 * overrides ask ownFrame() first, and null sends the call on to QProxyStyle, so painting and
 * geometry change over together. The drawing takes its rectangles from subControlRect(), which
 * keeps the gap in the line and the caption in the same place.
 */
#include "frame_style.h"

#include "device_pixels.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {

// The caption starts where the controls inside start, with a little room either side
// where the line stops.
constexpr int captionIndent = 6;
constexpr int captionPadding = 2;

// Only these two names count, in any case; over another base, such as Fusion, the frames are drawn
// here.
bool drawsFramesSo(const QStyle &style)
{
    const QString name = style.name();
    return name.compare(u"windows"_s, Qt::CaseInsensitive) == 0 ||
           name.compare(u"windowsvista"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *frame = ownFrame(control, option);
    if (!frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, frame, SC_GroupBoxLabel, widget);
    painter->save();
    // Leaving the caption out of the clip interrupts the line without painting a background behind
    // the text.
    painter->setClipRegion(QRegion(frame->rect).subtracted(caption));
    drawCrispFrame(*painter, subControlRect(control, frame, SC_GroupBoxFrame, widget),
                   frame->palette.color(QPalette::Mid));
    // The clip has to be gone before the caption is drawn, as it shuts out exactly that area.
    painter->restore();
    drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, frame->palette,
                 frame->state & State_Enabled, frame->text, QPalette::WindowText);
}

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                 SubControl part, const QWidget *widget) const
{
    const QStyleOptionGroupBox *frame = ownFrame(control, option);
    if (!frame || (part != SC_GroupBoxFrame && part != SC_GroupBoxLabel))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const int captionHeight = frame->fontMetrics.height();
    // With a font 16 pixels high the frame begins 8 pixels down, level with the caption's middle.
    if (part == SC_GroupBoxFrame)
        return frame->rect.adjusted(0, captionHeight / 2, 0, 0);
    // TextShowMnemonic keeps the mnemonic's ampersand out of the width. A text 40 pixels wide
    // gives a caption of 44, from 6 to 50 pixels off the left edge.
    const int captionWidth =
        frame->fontMetrics.size(Qt::TextShowMnemonic, frame->text).width() + 2 * captionPadding;
    const QRect caption(frame->rect.left() + captionIndent, frame->rect.top(), captionWidth,
                        captionHeight);
    // Mirrors the caption to the right-hand side in a right-to-left layout.
    return visualRect(frame->direction, frame->rect, caption);
}

const QStyleOptionGroupBox *FrameStyle::ownFrame(ComplexControl control,
                                                 const QStyleOptionComplex *option) const
{
    if (control != CC_GroupBox || drawsFramesSo(*baseStyle()))
        return nullptr;
    // The cast gives null for an option of another type, which then also goes to the base style.
    return qstyleoption_cast<const QStyleOptionGroupBox *>(option);
}

void useFrameStyle(QApplication &application)
{
    // Without this check a second call would wrap one FrameStyle in another.
    if (dynamic_cast<const FrameStyle *>(application.style()))
        return;
    // The application hands its style over to the proxy, which owns it from now on.
    QApplication::setStyle(new FrameStyle(application.style()));
}
