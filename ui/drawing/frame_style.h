#pragma once

#include <QProxyStyle>

// Frames as the window's layout expects them: the frame's line runs through the middle
// of its caption, so that a control placed 16 pixels down sits inside the frame. The
// line is one crisp pixel at any scale; every other control keeps the base style.
class FrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
};

// Gives every frame in the window that look, unless the application's style draws its
// frames so already, as Windows' own styles do.
void useFrameStyle(QWidget &window);
