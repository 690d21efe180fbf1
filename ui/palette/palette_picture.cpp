#include "palette_picture.h"

#include "drawing/device_pixels.h"
#include "palette_picture_accessible.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PalettePicture::PalettePicture(const QImage &picture, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture)
{
    installPalettePictureAccessible();
    setCheckable(true);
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
// keeps what the focus had. QAbstractButton's own handler is passed over: in a group it
// would take Tab from the other pictures, and Tab goes through all four.
void PalettePicture::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_focusFromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

// The button takes the left button only; the other buttons still press the picture.
// A double-click comes here too, as QWidget passes it on.
void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    event->accept();
    emit MouseDown();
}

// The toolkit delivers the release to the picture where the press went down. MouseUp
// comes before the click, as a person sees the border go before the choice is made.
void PalettePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        emit MouseUp();
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

// The key chooses as it goes down. The arrow keys go to the picture before (Left, Up) or
// after (Right, Down) and choose it, as in a group of radio buttons; as Qt's radio
// buttons, they stop at the first and the last picture. QAbstractButton's own handling
// is passed over: it moves the choice only from the chosen picture, and Up and Down only
// between buttons above and below.
void PalettePicture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        click();
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        chooseNeighbour(-1, Qt::BacktabFocusReason);
    else if (key == Qt::Key_Right || key == Qt::Key_Down)
        chooseNeighbour(1, Qt::TabFocusReason);
    else
        QWidget::keyPressEvent(event);
}

// The focus comes as from Tab or Backtab, so the new picture shows the ring.
void PalettePicture::chooseNeighbour(int step, Qt::FocusReason reason)
{
    QAbstractButton *neighbour = group() ? group()->button(group()->id(this) + step) : nullptr;
    if (!neighbour)
        return;
    neighbour->setFocus(reason);
    neighbour->click();
}
