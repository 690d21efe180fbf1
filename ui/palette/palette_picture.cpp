#include "palette_picture.h"

#include "drawing/device_pixels.h"
#include "palette_picture_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PalettePicture::PalettePicture(const QImage &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    installPalettePictureAccessible();
    setFocusPolicy(Qt::StrongFocus);
}

void PalettePicture::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void PalettePicture::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PalettePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFramedPicture(painter, rect(), m_picture);
    if (m_borderStyle == 1)
        drawCrispFrame(painter, rect(), palette().color(QPalette::WindowText));
    if (hasFocus() && m_focusFromKeyboard) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

// As Windows does with its keyboard cues: a ring for the keyboard user, none after a
// mouse press, which would make the picture look marked. Coming back to the window
// keeps what the focus had.
void PalettePicture::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_focusFromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit MouseDown();
}

void PalettePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PalettePicture::mouseReleaseEvent(QMouseEvent *event)
{
    // The toolkit delivers the release to the picture where the press went down.
    event->accept();
    const bool leftUp = event->button() == Qt::LeftButton;
    const bool click = leftUp && m_leftPressed && rect().contains(event->position().toPoint());
    if (leftUp)
        m_leftPressed = false;
    if (event->buttons() == Qt::NoButton)
        emit MouseUp();
    if (click)
        emit Click();
}

void PalettePicture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        emit Click();
    else
        QWidget::keyPressEvent(event);
}
