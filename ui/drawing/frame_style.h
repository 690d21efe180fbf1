#pragma once

#include <QProxyStyle>

class QApplication;
class QStyleOptionGroupBox;

// Frames as the window's layout expects them: the frame's line runs through the middle
// of its caption, so that a control placed 16 pixels down sits inside the frame. The
// line is one crisp pixel at any scale; every other control keeps the base style. Over
// a base style that draws its frames so already, as Windows' own styles do, frames are
// the base style's too.
class FrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;

private:
    // The frame's option if this style draws it, else null.
    [[nodiscard]] const QStyleOptionGroupBox *ownFrame(ComplexControl control,
                                                       const QStyleOptionComplex *option) const;
};

// Puts a FrameStyle over the application's style, unless it has one already.
void useFrameStyle(QApplication &application);
