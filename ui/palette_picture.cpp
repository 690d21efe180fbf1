/*
 * Shows a picture in a focusable widget and turns mouse and key events into signals. A mouse click
 * is decided at the release, after MouseUp, while Space and Enter raise Click as they go down.
 */
#include "palette_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PalettePicture::PalettePicture(const QImage &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PalettePicture::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void PalettePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Nearest-neighbour scaling keeps the small tile crisp on high-DPI screens.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_picture);
    if (m_borderStyle == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
        // cut by one to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit MouseDown();
}

void PalettePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the second press of a double-click as this event, so it must raise MouseDown too.
    mousePressEvent(event);
}

void PalettePicture::mouseReleaseEvent(QMouseEvent *event)
{
    // The toolkit delivers the release to the picture where the press went down.
    event->accept();
    // These are the buttons still held after this release; MouseUp waits for the last one.
    if (event->buttons() != Qt::NoButton)
        return;
    emit MouseUp();
    // A release outside the picture has raised MouseUp but makes no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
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
